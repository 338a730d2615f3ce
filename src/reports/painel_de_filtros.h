#pragma once

#include "controls/campos.h"
#include "controls/controles.h"
#include "core/filtro.h"
#include "frame/janela.h"

class QStackedLayout;

namespace orvalis {

/// What a choice box makes of typing.
enum class Digitacao {
    /// Pick only; the name is compared whole.
    Recusada,
    /// A listed name is compared whole, and any other text is a pattern.
    Padrao,
    /// The text may stand anywhere in the name.
    Trecho,
};

/// A filter on a column of names: a tick box over the choice box that it governs.
struct LinhaDeNome {
    Campo campo;
    /// Without a name the filter is always on, under a plain label.
    QString marcador;
    QString texto;
    QString caixa;
    Digitacao digitacao = Digitacao::Recusada;
    QStringList nomes;
    /// The box starts on the last name, or on `inicial` when it has none or is not to.
    bool mostrarOUltimo = true;
    QString inicial;
    QString dicaDoMarcador;
    QString dicaDaCaixa;
};

/// The rows of a panel, from top to bottom, with the names of their controls.
struct FormaDoPainel {
    QString nome;
    QString titulo;
    /// Ends the names chkdata, cbodata1, cbodata2, chkestatus, frameestatus, optconcluido and optpendente.
    QString sufixo;

    /// "Baseado em:" and its two options; no such row without names.
    QString opcaoDeCadastro;
    QString opcaoDeVencimento;
    bool temVencimento = true;

    /// With this text the period is always on, under it; otherwise a tick box governs the dates.
    QString rotuloDasDatas;
    QString faltamDatas = "Selecione as que deseja filtrar(data de inicio e data final).";

    enum class Estatus { SemLinha, NenhumMarcado, ConcluidoMarcado } estatus = Estatus::ConcluidoMarcado;
    /// For a frame that is not named by the suffix.
    QString quadroDoEstatus;
    /// The chosen status may stand anywhere in the stored one.
    bool estatusComoTrecho = false;
    /// The two status options one under the other, rather than side by side.
    bool estatusEmPilha = false;

    std::vector<LinhaDeNome> linhas;

    QString botaoVisualizar;
    QString textoDeVisualizar = "Visualizar na tela";
    QString iconeDeVisualizar = "document-preview";
    QString botaoCancelar;
};

/// The account row "Filtrar dados por conta origem".
LinhaDeNome linhaDaOrigem(const QString& marcador, const QString& caixa, const QStringList& contas,
                          Digitacao digitacao);
/// What the report and chart panels of a table share (picpagar, picreceber or picmovimento): dates, status, buttons,
/// and the rows party, account and description, or target and source account, filled from the registers.
/// `digitacao` is for the boxes that take typing. The title is left to the caller.
FormaDoPainel formaDoPainel(Banco& banco, Tabela tabela, Digitacao digitacao);

/// The one filter panel: a title, the rows of filters, and the buttons that show the result or close the window.
class PainelDeFiltros : public Painel {
public:
    /// `aoLado` stands to the right of the rows.
    PainelDeFiltros(Contexto& ctx, FormaDoPainel forma, QWidget* aoLado = nullptr);

    /// What the first button does, inside Contexto::tentar. It is not run while the period is on and lacks a date:
    /// the panel then runs `semDatas`, if any, and shows `faltamDatas`.
    void aoVisualizar(std::function<void()> acao, std::function<void()> semDatas = {});

    /// The choices as they stand, in the order of the codes. A filter that is off adds no condition.
    Filtro filtro(Tabela tabela) const;
    /// Nothing while that filter is off.
    std::optional<Periodo> periodo() const;
    std::optional<QString> estatus() const;
    std::optional<QString> nome(Campo campo) const;

    /// Refills the box of that column.
    void listar(Campo campo, const QStringList& nomes);

private:
    struct Linha {
        QCheckBox* marcador;
        CaixaDeLista* caixa;
    };

    Item montarBase();
    Item montarDatas();
    Item montarEstatus();
    Item montarNome(const LinhaDeNome& linha);
    size_t indiceDe(Campo campo) const;

    FormaDoPainel forma_;
    QRadioButton* optvencimento_ = nullptr;
    QCheckBox* chkdata_ = nullptr;
    CaixaDeData* cbodata1_;
    CaixaDeData* cbodata2_;
    QCheckBox* chkestatus_ = nullptr;
    QRadioButton* optpendente_ = nullptr;
    /// One for each of `forma_.linhas`.
    std::vector<Linha> linhas_;
    QPushButton* cmdvisualizar_;
};

/// A set-up window: panels at one place, of which one is seen. The others keep their choices meanwhile.
class JanelaDeFiltros : public Janela {
public:
    JanelaDeFiltros(Contexto& ctx, const QString& titulo, QSize twips);

    /// Shows the window on the panel that was added in that place, counted from 0.
    void exibir(int painel);

protected:
    PainelDeFiltros* adicionar(FormaDoPainel forma, QWidget* aoLado = nullptr);

private:
    QStackedLayout* paineis_;
};

} // namespace orvalis
