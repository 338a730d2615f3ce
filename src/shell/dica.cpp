#include "shell/dica.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/fundo.h"
#include "frame/janela.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>

namespace orvalis {
namespace {

/// Less than the window's box holds at its first size, three lines; a longer tip is cut there.
constexpr qsizetype kMaiorDica = 160;

/// A tip as the box shows it: a label lays out and measures all of its text, and grows to hold it, at every change
/// of the window's size, so a long one would stall the window and reach beyond the screen.
QString cabendo(QString dica) {
    if (dica.size() > kMaiorDica) {
        qsizetype corte = dica.lastIndexOf(' ', kMaiorDica - 1);
        if (corte < kMaiorDica * 3 / 4)
            corte = kMaiorDica - 1;
        dica = dica.left(corte).trimmed() + QChar(0x2026);
    }
    return quebravel(dica);
}

/// The delivered file is in the 8-bit code page, but an editor may well have saved it as UTF-8.
QStringList linhasDe(const QByteArray& bytes) {
    QStringDecoder deUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = deUtf8(bytes);
    if (deUtf8.hasError())
        texto = deCp1252(bytes);
    QStringList linhas = texto.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (linhas.last().isEmpty())
        linhas.removeLast();
    for (QString& linha : linhas)
        linha = cabendo(std::move(linha));
    return linhas;
}

class Dica : public Janela {
public:
    Dica(Contexto& ctx, const AoMudarOpcao& aoMudar)
        : Janela(ctx, "Dica do Dia", {.twips = {7200, 3000}, .SempreVisivel = true}) {
        QPushButton* cmdok = botao("cmdok", "OK", "dialog-ok-apply");
        QPushButton* cmdNextTip = botao("cmdNextTip", "&Próximo", "go-next");
        setLayout(comMargens(pilha({estica(quadro()), fileira({chkdicadia_, kMola, cmdNextTip, cmdok})})));
        ordemDeTabulacao({cmdok, chkdicadia_, cmdNextTip});
        aplicarFundo(*this, ctx.pastas);

        aoClicar(cmdok, [this] { close(); });
        aoClicar(cmdNextTip, [this] { ChooseRandomTip(); });
        aoClicar(chkdicadia_, [this, aoMudar] {
            this->ctx.config.ligar(chaves::ExibirDica, chkdicadia_->isChecked());
            aoMudar();
        });
        if (!LoadTips(ctx.pastas.arquivo("dicas.txt")))
            lblTipText_->setText("não foi possível encontrar o arquivo de dicas dicas.txt\r\n"
                                 "a reinstalação do software pode corrigir o problema. ");
    }

    void exibir() {
        chkdicadia_->setChecked(ctx.config.ler(chaves::ExibirDica).toInt() != 0);
        mostrar();
    }

private:
    QWidget* quadro() {
        auto* quadro = new QFrame;
        quadro->setFrameShape(QFrame::StyledPanel);
        quadro->setAutoFillBackground(true);
        lblTipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        quadro->setLayout(comMargens(pilha(
            {fileira({figura("help-hint", 32), titulo("Dica do dia"), kMola}), divisoria(), estica(lblTipText_)})));
        return quadro;
    }

    bool LoadTips(const QString& sFile) {
        QFile arquivo(sFile);
        if (!arquivo.open(QIODevice::ReadOnly))
            return false;
        dicas_ = linhasDe(arquivo.readAll());
        ChooseRandomTip();
        return true;
    }

    void ChooseRandomTip() {
        if (!dicas_.isEmpty())
            atual_ = QRandomGenerator::global()->bounded(dicas_.size());
        DisplayCurrentTip();
    }

    void DisplayCurrentTip() {
        if (!dicas_.isEmpty())
            lblTipText_->setText(dicas_[atual_]);
    }

    QLabel* lblTipText_ = paragrafo({}, "lblTipText");
    QCheckBox* chkdicadia_ = marcador("chkdicadia", "&Sempre exibir estas dicas ao iniciar");
    QStringList dicas_;
    qsizetype atual_ = 0;
};

} // namespace

void abrirDica(Contexto& ctx, const AoMudarOpcao& aoMudar) {
    ctx.janelas().obter<Dica>("frmdica", aoMudar).exibir();
}

} // namespace orvalis
