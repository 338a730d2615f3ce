#pragma once

#include "controls/campos.h"
#include "controls/controles.h"
#include "frame/janela.h"
#include "mail/conteudo.h"
#include "mail/formas.h"
#include "mail/mail.h"
#include "mail/smtp.h"

namespace orvalis {

/// One form of mail: its fields, its remembered choices and its send button.
class PainelDeEnvio : public Painel {
public:
    PainelDeEnvio(Contexto& ctx, const FormaDeEnvio& forma);

    /// Shows the remembered choices and takes the focus.
    void restaurar();

private:
    QGroupBox* montarRemetente();
    QGroupBox* montarConfiguracoes();
    QString anexo() const { return relatorioDoEnvio(ctx.pastas); }
    /// Blanks around them would reach the server's commands.
    QString email() const;
    QString servidor() const;
    bool validar();
    Pedido pedido() const;
    Carta redigir();
    enum class Desfecho { Enviado, Falhou, Cancelado, TalvezEnviado };
    /// Throws what stops the making of the mail; the send's own end is its outcome.
    Desfecho despachar();
    void enviar();

    const FormaDeEnvio& forma_;
    QLineEdit* txtnome_;
    QLineEdit* txtemail_;
    QLineEdit* txtservidor_;
    CaixaDeData* cboinicio_;
    CaixaDeData* cbofinal_;
    /// As FormaDeEnvio::marcas.
    std::array<QCheckBox*, 4> marcas_;
    /// In the order of Pedido::Estatus; none for the statistics.
    QList<QRadioButton*> estatus_;
};

} // namespace orvalis
