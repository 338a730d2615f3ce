#pragma once

#include "entries/formulario.h"

namespace orvalis {

inline constexpr char kJanelaDeAdicao[] = "frmadicionar";
inline constexpr char kJanelaDeEdicao[] = "frmeditar";

/// The form of one entry, which the add and the edit window both are. Its "+" buttons open the registers, and a name
/// saved there comes back into its box.
class FichaDeLancamento : public FormularioDeLancamento {
public:
    /// Those of the two windows that are open on that side.
    static QList<FichaDeLancamento*> abertas(Contexto& ctx, const Lado& lado);

    using FormularioDeLancamento::carregarcentros;
    void centroAdicionado(const QString& nome);
    void centroRenomeado(const QString& antigo, const QString& novo);

protected:
    /// `ultimo`, if given, goes under the buttons and at the end of the Tab order.
    FichaDeLancamento(Contexto& ctx, QSize twips, QWidget* ultimo = nullptr);

    void preparar(const Lado& lado, const NomesDoLancamento& nomes, const QString& acao);
    /// Nothing when a required field is blank, which the user has then been told.
    std::optional<Lancamento> lerFicha();
    void changeEvent(QEvent* evento) override;

    CaixaDeData* const txtvencimento;
    QPlainTextEdit* const txtinfo;

private:
    QPushButton* botaoDeCadastro(const QString& nome, std::function<void()> abrir);
    void ficarPorCima(bool porCima);
    void aoChegarContato(const QString& nome) override { cbotipo->definirTexto(nome); }
};

} // namespace orvalis
