/*
 * Runs a filter box whose names are picked one at a time from a register. Pressing the add button
 * reads the registered names, loads them into a picker window obtained by a fixed name, and tells
 * that picker where to send the choice. The choice comes back through a callback, which redraws
 * the list with the new name at the end.
 */
#include "analysis/lista_de_nomes.h"

#include "controls/campos.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"

#include <QHeaderView>

namespace orvalis {
namespace {

QStringList nomesCadastrados(Banco& banco, Tabela tabela, Campo campo) {
    // Tested first, so that ladoDe below is asked about payables and receivables but not about the
    // bank table. There, Campo::Destino also leads to the accounts.
    if (tabela == Tabela::Bancario || campo == Campo::Origem)
        return nomesDasContas(banco);
    return campo == Campo::Parte ? nomesDosContatos(banco, ladoDe(tabela)) : nomesDosCentros(banco, ladoDe(tabela));
}

class SeletorDeNomes : public Janela {
public:
    explicit SeletorDeNomes(Contexto& ctx) : Janela(ctx, "Lista de", {.twips = {5700, 1500}, .SempreVisivel = true}) {
        setWindowFlag(Qt::Dialog);
        QPushButton* cmdadicionar = botao("cmdadicionar", "Adicionar", "list-add");
        setLayout(comMargens(pilha({lbltitulo_, cbolista_, fileira({kMola, cmdadicionar})})));
        aoClicar(cmdadicionar, [this] {
            // Calling an empty std::function throws, so modificar must have run before the picker
            // is shown.
            destino_(cbolista_->texto());
            close();
        });
    }

    void carregar(const ListaDeNomes::Forma& forma, const QStringList& nomes) {
        setWindowTitle(QString::fromUtf8(forma.legenda));
        lbltitulo_->setText(QString::fromUtf8(forma.titulo));
        cbolista_->recomecarCom(nomes);
    }

    /// Where the pick goes.
    void modificar(std::function<void(const QString&)> destino) { destino_ = std::move(destino); }

private:
    QLabel* lbltitulo_ = rotuloEmNegrito({}, "lbltitulo");
    CaixaDeEscolha* cbolista_ = new CaixaDeEscolha("cbolista");
    std::function<void(const QString&)> destino_;
};

} // namespace

// The copy of `forma` holds pointers and not the texts, and the picker reads them again at each
// opening, so the strings must outlive this control.
ListaDeNomes::ListaDeNomes(Contexto& ctx, Tabela tabela, const Forma& forma)
    : Painel(ctx), tabela_(tabela), forma_(forma),
      marcador_(marcador(QString::fromUtf8(forma.marcador), QString::fromUtf8(forma.texto))),
      lista_(new Lista(QString::fromUtf8(forma.lista))) {
    QPushButton* adicionar = botao(QString::fromUtf8(forma.adicionar), "Adicionar novo", "list-add");
    QPushButton* limpar = botao(QString::fromUtf8(forma.limpar), "Limpar lista", "edit-delete");
    lista_->horizontalHeader()->hide();
    QVBoxLayout* botoes = pilha({adicionar, limpar, kMola});
    botoes->setSpacing(4);
    QVBoxLayout* tudo = pilha({marcador_, estica(fileira({estica(lista_), botoes}))});
    tudo->setSpacing(4);
    setLayout(tudo);
    habilitarCom(marcador_, {lista_});
    aoClicar(adicionar, [this] { escolherNome(); });
    aoClicar(limpar, [this] { exibir({}); });
}

// Since the lists share one picker, each opening must replace its caption, its names and its
// destination; a destination left from another list would receive the pick.
void ListaDeNomes::escolherNome() {
    const QStringList cadastrados = nomesCadastrados(ctx.banco(), tabela_, forma_.campo);
    auto& seletor = ctx.janelas().obter<SeletorDeNomes>(kSeletorDeNomes);
    seletor.carregar(forma_, cadastrados);
    // The picker may outlive this list. QPointer turns null when the list is destroyed, and a late
    // pick is then dropped.
    seletor.modificar([lista = QPointer(this)](const QString& nome) {
        if (lista)
            lista->exibir(lista->nomes_ + QStringList{nome});
    });
    seletor.mostrar();
}

// Adding and clearing both come through here, which keeps nomes_ equal to what is on view. A name
// picked twice is listed twice.
void ListaDeNomes::exibir(const QStringList& nomes) {
    nomes_ = nomes;
    lista_->mostrar(Grade::de(nomes, std::vector{ColunaDe<QString>{"Nome", 1440, std::identity()}}));
    lista_->scrollToBottom();
}

} // namespace orvalis
