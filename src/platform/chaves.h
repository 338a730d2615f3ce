/*
 * Lists the program's settings as constants that say where each value is stored and what it is
 * when nothing has been saved. Configuracoes takes a Chave, picks the file by `aplicativo`, then
 * looks up `secao` and `nome` in it. The constants hold no current values, so reading one always
 * goes through Configuracoes.
 */
#pragma once

namespace orvalis {

inline constexpr char kProduto[] = "Orvalis";
inline constexpr char kSiteDoProduto[] = "https://www.orvalis.example";

/// The address of a setting, with its default.
struct Chave {
    // The key as it stands in the file, which may differ from the constant's name. After a change
    // here, values saved under the old key are no longer found and the default applies.
    const char* nome;
    // Text even for numbers and switches, so the reader converts it. It also stands in for a
    // protected value that cannot be decrypted.
    const char* padrao = "";
    const char* secao = "Configurações";
    /// Stored encrypted.
    bool protegida = false;
    // Keys with different names here live in different files of the same folder.
    const char* aplicativo = kProduto;
};

/// Every setting of the program.
namespace chaves {

inline constexpr Chave ExibirPrincipal{"ExibirPrincipal", "1"};
inline constexpr Chave AtualizarSaldo{"AtualizarSaldo", "1"};
inline constexpr Chave AlertasVencimento{"AlertasVencimento", "1"};
inline constexpr Chave Iniciar{"Iniciar", "0"};
inline constexpr Chave Ordem{"Ordem", "ASC"};
// The section is spelled differently from the default one and is part of the address, so it has to
// stay as it is.
inline constexpr Chave ExibirDica{"Exibir dica do dia", "1", "configuracoes"};
inline constexpr Chave SiteDoProduto{"SiteDoProduto", kSiteDoProduto};
inline constexpr Chave PaginaDoBoleto{"PaginaDoBoleto", "https://www.orvalis.example/boleto"};

inline constexpr Chave RedeLocal{"RedeLocal", "SemRede"};
inline constexpr Chave EmRede{"EmRede", "0"};
inline constexpr Chave BackupID{"BackupID"};
inline constexpr Chave SenhaBanco{.nome = "SenhaBanco", .padrao = "83pwqzrt7m2x#&*~b", .protegida = true};

inline constexpr Chave TamanhoFonte{"TamanhoFonte", "10"};
inline constexpr Chave Fontenome{"Fontenome", "Arial"};
inline constexpr Chave Corfonte{"Corfonte", "0"};
// This default is hexadecimal text with the &H prefix, while `Corfonte` has a plain decimal, so
// code that reads these values meets both notations.
inline constexpr Chave CorFundo1{"CorFundo1", "&HFFFFFF"};
inline constexpr Chave CorFundo2{"CorFundo2", "&HFFFFFF"};
inline constexpr Chave Corescolhidafonte{"Corescolhidafonte", "9"};
inline constexpr Chave Corescolhida{"Corescolhida", "0"};
inline constexpr Chave Corescolhida2{"Corescolhida2", "0"};

inline constexpr Chave OrigemP{"OrigemP", "Todos os bancos"};
inline constexpr Chave MostrarP{"MostrarP", "Pendentes e Concluídos"};
inline constexpr Chave CentroDeCusto{"Centro de Custo", "Todos os centros de custos"};
inline constexpr Chave Fornecedor{"Fornecedor", "Todos os fornecedores"};
inline constexpr Chave FiltroP{"FiltroP", "Todos os dados"};
inline constexpr Chave BaseadoP{"BaseadoP", "Data Cadastro"};
inline constexpr Chave OrdemP{"OrdemP", " order by data asc"};
inline constexpr Chave OrigemR{"OrigemR", "Todos os bancos"};
inline constexpr Chave MostrarR{"MostrarR", "Pendentes e Concluídos"};
inline constexpr Chave CentroDeLucro{"Centro de Lucro", "Todos os centros de lucros"};
inline constexpr Chave Cliente{"Cliente", "Todos os clientes"};
inline constexpr Chave FiltroR{"FiltroR", "Todos os dados"};
inline constexpr Chave BaseadoR{"BaseadoR", "Data Cadastro"};
inline constexpr Chave OrdemR{"OrdemR", " order by data asc"};
inline constexpr Chave FiltroM{"FiltroM", "Todos os dados"};
inline constexpr Chave MostrarM{"MostrarM", "Todos os dados"};
inline constexpr Chave OrganizarM{"OrganizarM", "Data de cadastro"};
// This switch defaults to a word, where others in the list use 0 or 1.
inline constexpr Chave OrdemM{"OrdemM", "true"};
inline constexpr Chave VisualizarDadosBancario{"VisualizarDadosBancario", "0"};

inline constexpr Chave EmailPagar{"email-pagar", "1"};
inline constexpr Chave EmailReceber{"email-receber", "1"};
inline constexpr Chave EmailBancario{"email-bancario", "1"};
inline constexpr Chave EmailEntreDatas{"email-entredatas", "0"};
inline constexpr Chave EmailTipoRet{"email-tiporet", "Todos"};
// The keys ending in 2 are stored apart from their namesakes above, so saving one leaves the other
// unchanged.
inline constexpr Chave EmailPagar2{"email-pagar2", "1"};
inline constexpr Chave EmailReceber2{"email-receber2", "1"};
inline constexpr Chave EmailBancario2{"email-bancario2", "1"};
inline constexpr Chave EmailEntreDatas2{"email-entredatas2", "0"};
inline constexpr Chave EmailNome{"email-nome"};
inline constexpr Chave EmailEmail{"email-email", "seunome@provedor.example"};
inline constexpr Chave EmailServidor{"email-servidor", "smtp.provedor.example"};
inline constexpr Chave EmailLogin{"email-login"};
// Named initializers set `protegida` while section and application keep their defaults. A
// protected key is written on every save, even when the value is the same.
inline constexpr Chave EmailSenha{.nome = "email-senha", .protegida = true};

// The doubled backslash is a single one in the section name.
inline constexpr Chave Nome{"nome", kProduto, "Configurações\\relatorio"};
inline constexpr Chave Slogan{"slogan", "Suas finanças em ordem, todos os dias.", "Configurações\\relatorio"};
inline constexpr Chave Site{"site", kSiteDoProduto, "Configurações\\relatorio"};

// Until a value is saved, a reader gets this phrase and not a date, so it must not count on
// parsing one.
inline constexpr Chave BackupData{"BackupData", "Nunca foi realizado"};
// Another application name puts this key in a separate file, so saving it together with other keys
// locks and writes each file in turn.
inline constexpr Chave ManutencaoBD{.nome = "ManutencaoBD", .padrao = "Nunca foi realizado", .aplicativo = "Veskar"};

} // namespace chaves
} // namespace orvalis
