/*
 * Builds a window of three tabs whose controls edit the settings held in `ctx.config`. The tab
 * methods run inside the constructor, so the controls take their first values from the settings at
 * that moment. Small factories tie one control to one key, and from then on what the user does is
 * written straight to that key. Some ticks also call `aoMudar_` after the write. The start tick,
 * the database location and the free texts follow rules of their own about when a value is
 * written.
 */
#include "shell/configuracoes_do_software.h"

#include "controls/campos.h"
#include "core/nomes.h"
#include "frame/janela.h"
#include "reports/reports.h"
#include "shell/faixa.h"
#include "shell/paleta.h"

#include <QFontDatabase>
#include <QTabWidget>

namespace orvalis {
namespace {

QStringList pegarfontes() {
    QStringList fontes = QFontDatabase::families();
    ordenarNomes(fontes);
    return fontes;
}

/// A tick box with its explanation under its caption.
QLayout* explicada(QCheckBox* caixa, const QString& explicacao) {
    QLabel* texto = paragrafo(explicacao);
    texto->setIndent(21);
    // This is a copy of the label's palette, so the grey takes effect only once `setPalette` hands
    // it back.
    QPalette cores = texto->palette();
    cores.setColor(QPalette::WindowText, QColor(0x5A, 0x62, 0x6C));
    texto->setPalette(cores);
    QLayout* par = pilha({caixa, texto});
    par->setSpacing(2);
    return par;
}

class ConfiguracoesDoSoftware : public Janela {
public:
    ConfiguracoesDoSoftware(Contexto& ctx, AoMudarOpcao aoMudar)
        : Janela(ctx, "Configurações do software", {{8100, 7000}}), aoMudar_(std::move(aoMudar)) {
        QTabWidget* xtab = nomeado(new QTabWidget, "xtab");
        xtab->addTab(rolagem(comMargens(abaVisual())), "Conf Visual");
        xtab->addTab(rolagem(comMargens(abaPersonalizada())), "Conf Personlizada");
        xtab->addTab(rolagem(comMargens(abaAvancada())), "Conf Avançada");
        setLayout(comMargens(pilha({estica(xtab), fileira({kMola, botaoSair("Sair e salvar configurações")})})));
        renovarInicio();
    }

private:
    QLayout* abaVisual() {
        // A colour takes two keys: the position of the picked button, which marks it again next
        // time, and the colour itself.
        const auto cores = [this](const QString& nome, const Chave& posicao, const Chave& cor) {
            return paletaDeCores(nome, ctx.config, posicao, cor);
        };
        QWidget* cboftamanho =
            escolha("cboftamanho", {"9", "10", "11", "12", "13", "14", "15", "16"}, chaves::TamanhoFonte);
        QWidget* cboffonte = escolha("cboffonte", pegarfontes(), chaves::Fontenome);
        return pilha(
            {faixa(" Configurar cor de fundo"),
             grupo("Cor 1", cores("optcorfundo1", chaves::Corescolhida, chaves::CorFundo1)),
             grupo("Cor 2", cores("optcorfundo2", chaves::Corescolhida2, chaves::CorFundo2)),
             faixa(" Configurar fonte"),
             fileira({rotulado("Tamanho da fonte:", cboftamanho), estica(rotulado("Nome da fonte:", cboffonte))}),
             rotulado("Cor da fonte:", cores("optcorfonte", chaves::Corescolhidafonte, chaves::Corfonte)), divisoria(),
             rotulado("Nome do usuário ou da empresa", textoLivre("txtnome", chaves::Nome)),
             rotulado("Slogan e ou direitos autorais", textoLivre("txtslogan", chaves::Slogan)), kMola});
    }

    QLayout* abaPersonalizada() {
        QLayout* opcoes = pilha(
            {explicada(caixaDeInicio(), "Selecionar está opção permite que o software seja iniciado automaticamente "
                                        "quando o windows for iniciado."),
             divisoria(),
             explicada(ligavel("chkalertavenc", "Alertas sobre vencimento de contas", chaves::AlertasVencimento),
                       "Selecionar está opção permite que o software avise quando houver contas vencendo."),
             divisoria(),
             explicada(
                 ligavel("chkdica", "Exibir dica do dia na inicialização do software", chaves::ExibirDica),
                 "Selecionar está opção permite que seja mostrada uma dica toda a vez que o software for iniciado."),
             divisoria(),
             explicada(ligavel("chkatualizar", "Atualizar dados bancários automaticamente", chaves::AtualizarSaldo),
                       "Selecionar está opção permite que o software atualize automaticamente seu saldo bancário, "
                       "quando uma conta é incluida ou excluida do software."),
             faixa("Definir ordem dos dados"), opcoesDeOrdem(), kMola});
        opcoes->setSpacing(16);
        return opcoes;
    }

    QLayout* abaAvancada() {
        // Only a stored 1 ticks this box, while `ligavel` ticks on anything but 0: a stored 2
        // would leave this one clear. Text that is no number reads as 0.
        QCheckBox* chkrede = marcador("chkrede", "Trabalhar em rede", ctx.config.ler(chaves::EmRede).toInt() == 1);
        QPushButton* cmdlocal = botao("cmdlocal", ". . .");
        txtbd_->setReadOnly(true);
        exibirLocal();
        habilitarCom(chkrede, {txtbd_, cmdlocal});
        ao(chkrede, &QCheckBox::clicked, [this](bool emRede) {
            ctx.config.ligar(chaves::EmRede, emRede);
            // Ticking stores the path now in the box, even when that is the local one. Clearing
            // stores the default of `RedeLocal`, which `exibirLocal` takes to mean the local
            // database, so the box goes back to that path at once.
            salvarLocal(emRede ? txtbd_->text() : QString::fromUtf8(chaves::RedeLocal.padrao));
        });
        aoClicar(cmdlocal, [this] { escolherLocal(); });
        return pilha({chkrede, rotulado("Local do bando de dados:", fileira({estica(txtbd_), cmdlocal})),
                      paragrafo("É necessário reiniciar o software para que essa atualização tenha efeito."), kMola});
    }

    // Shows the stored text and saves the picked one. `activated` comes only from the user's
    // choice, so `definirTexto` here does not write the setting back.
    QWidget* escolha(const QString& nome, const QStringList& itens, const Chave& chave) {
        auto* caixa = new CaixaDeEscolha(nome, itens);
        caixa->definirTexto(ctx.config.ler(chave));
        ao(caixa, &QComboBox::activated, [this, caixa, chave] { ctx.config.salvar(chave, caixa->texto()); });
        return caixa;
    }

    // Saves when editing ends, and leaves the same saver in `salvarAoFechar_` for the closing.
    // `editingFinished` needs Enter or a loss of focus, so a text still being typed could
    // otherwise be lost with the window.
    QWidget* textoLivre(const QString& nome, const Chave& chave) {
        QLineEdit* caixa = caixaDeTexto(nome);
        caixa->setText(ctx.config.ler(chave));
        const auto salvar = [this, caixa, chave] { ctx.config.salvar(chave, caixa->text()); };
        ao(caixa, &QLineEdit::editingFinished, salvar);
        salvarAoFechar_.push_back(salvar);
        return caixa;
    }

    // For settings kept as a number, where 0 or unreadable text means off. `clicked` is not
    // emitted by `setChecked`, so only the user's clicks reach the handler.
    QCheckBox* ligavel(const QString& nome, const QString& texto, const Chave& chave) {
        QCheckBox* caixa = marcador(nome, texto, ctx.config.ler(chave).toInt() != 0);
        ao(caixa, &QCheckBox::clicked, [this, chave](bool ligada) {
            // Written before `aoMudar_`, so that whoever is told reads the new value.
            ctx.config.ligar(chave, ligada);
            aoMudar_();
        });
        return caixa;
    }

    QCheckBox* caixaDeInicio() {
        QCheckBox* caixa = marcador("chkiniciar", "Iniciar software automaticamente com o windows",
                                    ctx.config.ligada(chaves::Iniciar));
        // By the time `clicked` arrives the box has already turned, so the tick is first put back.
        // If `iniciarComOSistema` throws, the lines after it are skipped: the box stays as it was
        // and `aoMudar_` is not called. Neither `setChecked` emits `clicked`, so the handler does
        // not call itself.
        ao(caixa, &QCheckBox::clicked, [this, caixa](bool iniciar) {
            // The tick moves only once the entry is written.
            caixa->setChecked(!iniciar);
            iniciarComOSistema(ctx, iniciar);
            caixa->setChecked(iniciar);
            aoMudar_();
        });
        return caixa;
    }

    /// The program may have moved since its start entry was written.
    void renovarInicio() {
        // Runs whenever the window is built and passes the path of the program now running. With
        // the setting off nothing is written, so opening the window does not create an entry that
        // the user did not ask for.
        if (ctx.config.ligada(chaves::Iniciar))
            tentar([this] { iniciarComOSistema(ctx, true); });
    }

    QLayout* opcoesDeOrdem() {
        // Anything that `sentidoordem` does not read as descending picks the ascending button, so
        // one of the two starts out picked.
        const bool decrescente = sentidoordem(ctx.config) == Sentido::Decrescente;
        QRadioButton* optasc = opcao("optasc", "Ordem Crescente", !decrescente);
        QRadioButton* optdesc = opcao("optdesc", "Ordem decrescente", decrescente);
        aoClicar(optasc, [this] { ctx.config.salvar(chaves::Ordem, "ASC"); });
        aoClicar(optdesc, [this] { ctx.config.salvar(chaves::Ordem, "DESC"); });
        return fileira({estica(optasc), estica(optdesc)});
    }

    // An empty setting and the default both stand for the local database, and its real path is
    // shown in their place. Any other value is shown as stored.
    void exibirLocal() {
        const QString local = ctx.config.ler(chaves::RedeLocal);
        txtbd_->setText(
            local.isEmpty() || local == QString::fromUtf8(chaves::RedeLocal.padrao) ? ctx.pastas.bancoLocal() : local);
    }

    // Stores first and then shows what the setting now means, so the box may differ from `local`:
    // given the default, it shows the path of the local database.
    void salvarLocal(const QString& local) {
        ctx.config.salvar(chaves::RedeLocal, local);
        exibirLocal();
    }

    void escolherLocal() {
        const QString local = ctx.dialogos->arquivoParaAbrir(
            this, {"Abrir Banco de dados em rede", "Arquivos de Banco de dados do software|*.orvbd"});
        // An empty answer means that no file was chosen, and the stored location stays.
        if (!local.isEmpty())
            salvarLocal(local);
    }

    // Writes every free text again, changed or not. The savers read the boxes through bare
    // pointers, so this must run while the boxes still exist.
    void aoFechar() override {
        for (const auto& salvar : salvarAoFechar_)
            salvar();
    }

    // Called without a test, so it must hold a function: calling an empty `std::function` throws
    // `std::bad_function_call`.
    AoMudarOpcao aoMudar_;
    std::vector<std::function<void()>> salvarAoFechar_;
    // A member because `exibirLocal` and the handlers use it long after `abaAvancada` has
    // returned. Its initialiser runs before the constructor's body, which builds the tabs and
    // needs it.
    QLineEdit* txtbd_ = caixaDeTexto("txtbd");
};

} // namespace

void abrirConfiguracoes(Contexto& ctx, const AoMudarOpcao& aoMudar) {
    ctx.janelas().abrir<ConfiguracoesDoSoftware>("frmconfigsoft", aoMudar);
}

} // namespace orvalis
