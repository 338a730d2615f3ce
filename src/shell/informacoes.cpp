/*
 * Shows read-only facts in two tabs: the program's name, version and folder, then the local
 * database with its size and the last maintenance and backup. All values are read while the
 * constructor builds the tabs, so an open window does not follow later changes.
 */
#include "shell/informacoes.h"

#include "controls/campos.h"
#include "frame/janela.h"
#include "platform/tamanho.h"
#include "shell/faixa.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// The tight spacing keeps a caption close to its own value, apart from the next pair.
QLayout* informacao(const QString& legenda, QWidget* valor) {
    QLayout* par = pilha({rotuloEmNegrito(legenda), valor});
    par->setSpacing(3);
    return par;
}

class Informacoes : public Janela {
public:
    explicit Informacoes(Contexto& ctx) : Janela(ctx, "Estatísticas do software", {{7500, 4200}}) {
        QTabWidget* xtab = nomeado(new QTabWidget, "xtab");
        xtab->addTab(painel(comMargens(basicas())), "Informações básicas");
        xtab->addTab(painel(comMargens(avancadas())), "Informações avançadas");
        setLayout(comMargens(pilha({xtab})));
    }

private:
    QLayout* basicas() const {
        QLayout* dados =
            pilha({informacao("Nome do software:", rotulo(kProduto, "lblnome")), divisoria(),
                   informacao("Versão:", rotulo(ORVALIS_VERSAO, "lblversao")), divisoria(),
                   informacao("Local de instalação do software:", paragrafo(ctx.pastas.programa, "lbllocal")), kMola});
        QLayout* lado = fileira({pilha({figura("orvalis", 96), kMola}), estica(dados)});
        lado->setSpacing(16);
        return lado;
    }

    QLayout* avancadas() const {
        QLineEdit* txtbd = caixaDeTexto("txtbd");
        txtbd->setReadOnly(true);
        // This is the local file even when the settings point to a database on the network, and
        // the size below is measured on the same file.
        txtbd->setText(ctx.pastas.bancoLocal());
        return pilha({faixa("Informações do banco de dados:"), informacao("Local:", txtbd),
                      informacao("Tamanho do banco de dados:",
                                 rotulo(tamanhoEmMegaBytes(ctx.pastas.bancoLocal()).value_or("-"), "lbltamanho")),
                      informacao("Ultima vez que foi realizado a manutenção:",
                                 rotulo(ctx.config.ler(chaves::ManutencaoBD), "lblmanutencao")),
                      informacao("Ultima vez que foi realizado o backup:",
                                 rotulo(ctx.config.ler(chaves::BackupData), "lblbackup")),
                      kMola});
    }
};

} // namespace

void abrirInformacoesDoSoftware(Contexto& ctx) {
    ctx.janelas().abrir<Informacoes>("frmestsoftware");
}

} // namespace orvalis
