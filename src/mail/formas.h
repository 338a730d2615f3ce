#pragma once

#include "platform/chaves.h"

#include <array>

namespace orvalis {

/// All that tells the two forms of mail apart on the screen and in the settings.
struct FormaDeEnvio {
    /// A tick box and the setting that remembers it.
    struct Marca {
        const char* nome;
        Chave chave;
    };

    /// A report has a status choice, a notice and an attachment.
    bool relatorio;
    const char* painel;
    const char* titulo;
    const char* tituloDaJanela;
    const char* assunto;
    const char* enviando;
    const char *txtnome, *txtemail, *txtservidor, *cmdlogin, *cmdenviar, *cboinicio, *cbofinal;
    /// Payables, receivables, movements and the date filter.
    std::array<Marca, 4> marcas;
};

inline constexpr FormaDeEnvio kEnvioDeRelatorio{
    .relatorio = true,
    .painel = "picret",
    .titulo = "Relatório via e-mail",
    .tituloDaJanela = "Enviar relatório via e-mail",
    .assunto = "Relatorio do Orvalis",
    .enviando = "Enviado relatório via e-mail, este processo pode demorar dependendo do tamanho dos dados a serem "
                "enviados e da velocidade de conexão.",
    .txtnome = "txtnome",
    .txtemail = "txtemail",
    .txtservidor = "txtservidor",
    .cmdlogin = "cmdlogin1",
    .cmdenviar = "cmdenviarret",
    .cboinicio = "cboinicioret",
    .cbofinal = "cbofinalret",
    .marcas = {{{"chkpagar", chaves::EmailPagar},
                {"chkreceber", chaves::EmailReceber},
                {"chkbancario", chaves::EmailBancario},
                {"chkpordata", chaves::EmailEntreDatas}}},
};

inline constexpr FormaDeEnvio kEnvioDeEstatisticas{
    .relatorio = false,
    .painel = "picestatisticas",
    .titulo = "Estatísticas via e-mail",
    .tituloDaJanela = "Enviar estatísticas via e-mail",
    .assunto = "Estatisticas do Orvalis",
    .enviando = "Enviado estatísticas via e-mail, este processo pode demorar dependendo do tamanho dos dados a serem "
                "enviados e da velocidade de conexão.",
    .txtnome = "txtnome2",
    .txtemail = "txtemail2",
    .txtservidor = "txtservidor2",
    .cmdlogin = "cmdlogin2",
    .cmdenviar = "cmdenviar2",
    .cboinicio = "cbodata1est",
    .cbofinal = "cbodata2est",
    .marcas = {{{"chkpagarest", chaves::EmailPagar2},
                {"chkreceberest", chaves::EmailReceber2},
                {"chkbancarioest", chaves::EmailBancario2},
                {"chkpordatasest", chaves::EmailEntreDatas2}}},
};

} // namespace orvalis
