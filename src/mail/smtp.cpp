#include "mail/smtp.h"

#include "core/falha.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <QUuid>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace orvalis {
namespace {

using Linhas = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void conferir(CURLcode resultado) {
    if (resultado != CURLE_OK)
        throw Falha(QString::fromUtf8(curl_easy_strerror(resultado)));
}

template <class T>
T* existente(T* alocado) {
    conferir(alocado ? CURLE_OK : CURLE_OUT_OF_MEMORY);
    return alocado;
}

Linhas linhasDe(const QStringList& textos) {
    Linhas linhas(nullptr, curl_slist_free_all);
    for (const QString& texto : textos) {
        // Only the first line makes a new head.
        curl_slist* cabeca = existente(curl_slist_append(linhas.get(), qUtf8Printable(texto)));
        if (!linhas)
            linhas.reset(cabeca);
    }
    return linhas;
}

/// Anything but a host and a port could name another protocol, a user or a path.
QUrl urlDoServidor(const QString& endereco) {
    static const QRegularExpression forma(R"(\A([\p{L}0-9_.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?\z)");
    QUrl url("smtp://" + endereco, QUrl::StrictMode);
    if (!forma.match(endereco).hasMatch() || !url.isValid() || url.port() == 0)
        throw Falha("O servidor de e-mail não é válido.");
    url.setPort(url.port(587));
    if (url.port() == 465)
        url.setScheme("smtps");
    return url;
}

/// The address goes into commands and headers, where a line break or a bracket would end it early.
QString entreSinais(const QString& endereco) {
    static const QRegularExpression proibido(R"([\p{Cc}<>])");
    if (endereco.contains(proibido))
        throw Falha("O endereço de e-mail não é válido.");
    return '<' + endereco + '>';
}

QStringList cabecalhosDe(const Carta& carta, const QString& endereco, const QUrl& servidor) {
    const QString dominio = servidor.host(QUrl::FullyEncoded);
    return {"Date: " + carta.data.toString(Qt::RFC2822Date), "From: " + endereco, "To: " + endereco,
            "Message-ID: <" + QUuid::createUuid().toString(QUuid::Id128) + '@' +
                (dominio.contains(':') ? '[' + dominio + ']' : dominio) + '>',
            "Subject: " + carta.assunto};
}

/// One transfer, with everything that libcurl borrows for its length.
class Envio {
public:
    Envio(const ServidorSmtp& servidor, const Carta& carta) {
        const QUrl url = urlDoServidor(servidor.endereco);
        const QString endereco = entreSinais(carta.endereco);
        definir(CURLOPT_URL, url.toEncoded().constData());
        definirConexao(servidor);
        destinatarios_ = linhasDe({endereco});
        cabecalhos_ = linhasDe(cabecalhosDe(carta, endereco, url));
        definir(CURLOPT_MAIL_FROM, qUtf8Printable(endereco));
        definir(CURLOPT_MAIL_RCPT, destinatarios_.get());
        definir(CURLOPT_HTTPHEADER, cabecalhos_.get());

        const QByteArray corpo = carta.html.toUtf8();
        conferir(curl_mime_data(novaParte("text/html; charset=UTF-8"), corpo.constData(), corpo.size()));
        if (!carta.anexo.isEmpty())
            anexar(carta.anexo);
        definir(CURLOPT_MIMEPOST, partes_.get());
    }

    /// Through the multi interface, whose wait can be woken at once. Asked to stop, the transfer fails: it must
    /// never end as if it were done, since libcurl would then close the data with what was sent so far and wait for
    /// the server's answer.
    CURLcode executar(std::stop_token parar, const Andamento& andamento) {
        andamento_ = andamento;
        parar_ = parar;
        definir(CURLOPT_XFERINFOFUNCTION, &Envio::contar);
        definir(CURLOPT_XFERINFODATA, this);
        definir(CURLOPT_NOPROGRESS, 0L);
        definir(CURLOPT_OPENSOCKETFUNCTION, &Envio::abrirSoquete);
        definir(CURLOPT_OPENSOCKETDATA, this);
        definir(CURLOPT_CLOSESOCKETFUNCTION, &Envio::fecharSoquete);
        definir(CURLOPT_CLOSESOCKETDATA, this);
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(existente(curl_multi_init()),
                                                                          curl_multi_cleanup);
        conferir(curl_multi_add_handle(multi.get(), curl_.get()));
        const auto remover = qScopeGuard([&] { curl_multi_remove_handle(multi.get(), curl_.get()); });
        // libcurl blocks in places, waiting for the server's answer to the data, or sleeps up to a second before it
        // looks at the progress again: a connection shut down and a wake-up end either wait at once.
        const std::stop_callback acordar(parar, [this, &multi] {
            derrubar();
            curl_multi_wakeup(multi.get());
        });
        for (int correndo = 1; correndo > 0;) {
            conferir(curl_multi_perform(multi.get(), &correndo));
            if (correndo > 0)
                conferir(curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr));
        }
        CURLcode resultado = CURLE_FAILED_INIT;
        int restantes = 0;
        while (const CURLMsg* mensagem = curl_multi_info_read(multi.get(), &restantes)) {
            if (mensagem->msg == CURLMSG_DONE)
                resultado = mensagem->data.result;
        }
        // A mail that the server took just before the stop was sent all the same.
        if (resultado != CURLE_OK && parar.stop_requested())
            throw EnvioInterrompido();
        return resultado;
    }

private:
    static void conferir(CURLcode resultado) { orvalis::conferir(resultado); }
    static void conferir(CURLMcode resultado) {
        if (resultado != CURLM_OK)
            throw Falha(QString::fromUtf8(curl_multi_strerror(resultado)));
    }

    template <class Valor>
    void definir(CURLoption opcao, Valor valor) {
        conferir(curl_easy_setopt(curl_.get(), opcao, valor));
    }

    static int contar(void* dados, curl_off_t, curl_off_t, curl_off_t total, curl_off_t enviado) {
        const auto& envio = *static_cast<Envio*>(dados);
        if (envio.parar_.stop_requested())
            return 1;
        if (envio.andamento_ && total > 0)
            envio.andamento_(enviado, total);
        return 0;
    }

    static curl_socket_t abrirSoquete(void* dados, curlsocktype, curl_sockaddr* endereco) {
        auto& envio = *static_cast<Envio*>(dados);
        const std::lock_guard trava(envio.travaDosSoquetes_);
        if (envio.parar_.stop_requested())
            return CURL_SOCKET_BAD;
        // Not inherited by the programs that this one starts.
        const curl_socket_t soquete = ::socket(endereco->family, endereco->socktype | SOCK_CLOEXEC, endereco->protocol);
        if (soquete != CURL_SOCKET_BAD)
            envio.soquetes_.insert(soquete);
        return soquete;
    }

    static int fecharSoquete(void* dados, curl_socket_t soquete) {
        auto& envio = *static_cast<Envio*>(dados);
        const std::lock_guard trava(envio.travaDosSoquetes_);
        envio.soquetes_.erase(soquete);
        return ::close(soquete);
    }

    /// Nothing more goes out, and whatever waits for the server learns at once that it will not answer.
    void derrubar() {
        const std::lock_guard trava(travaDosSoquetes_);
        for (const curl_socket_t soquete : soquetes_)
            ::shutdown(soquete, SHUT_RDWR);
    }

    void definirConexao(const ServidorSmtp& servidor) {
        // Even empty credentials would make libcurl try to log in.
        if (!servidor.login.isEmpty()) {
            definir(CURLOPT_USERNAME, qUtf8Printable(servidor.login));
            definir(CURLOPT_PASSWORD, qUtf8Printable(servidor.senha));
        }
        definir(CURLOPT_USE_SSL, long(servidor.login.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        if (const QByteArray autoridades = qgetenv("SSL_CERT_FILE"); !autoridades.isEmpty())
            definir(CURLOPT_CAINFO, autoridades.constData());
        // A proxy in the environment is meant for the web.
        definir(CURLOPT_PROXY, "");
        for (const CURLoption prazo : {CURLOPT_CONNECTTIMEOUT, CURLOPT_SERVER_RESPONSE_TIMEOUT, CURLOPT_LOW_SPEED_TIME})
            definir(prazo, long(servidor.prazo.count()));
        definir(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The QUIT is then part of the transfer, under the same time limit.
        definir(CURLOPT_FORBID_REUSE, 1L);
    }

    curl_mimepart* novaParte(const char* tipo) {
        curl_mimepart* parte = existente(curl_mime_addpart(partes_.get()));
        conferir(curl_mime_type(parte, tipo));
        conferir(curl_mime_encoder(parte, "base64"));
        return parte;
    }

    void anexar(const QString& caminho) {
        curl_mimepart* parte = novaParte("text/plain; charset=windows-1252");
        conferir(curl_mime_filedata(parte, QFile::encodeName(caminho).constData()));
        // libcurl would put the accented name into the header as raw bytes; this is the form of RFC 2231.
        const QString nome = QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(caminho).fileName()));
        disposicao_ = linhasDe({"Content-Disposition: attachment; filename*=UTF-8''" + nome});
        conferir(curl_mime_headers(parte, disposicao_.get(), 0));
    }

    Andamento andamento_;
    std::stop_token parar_;
    /// Those of the transfer, which a stop shuts down from another thread.
    std::mutex travaDosSoquetes_;
    std::set<curl_socket_t> soquetes_;
    Linhas destinatarios_ = linhasDe({});
    Linhas cabecalhos_ = linhasDe({});
    Linhas disposicao_ = linhasDe({});
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{existente(curl_easy_init()), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> partes_{existente(curl_mime_init(curl_.get())),
                                                                  curl_mime_free};
};

} // namespace

void enviarPorSmtp(const ServidorSmtp& servidor, const Carta& carta, std::stop_token parar,
                   const Andamento& andamento) {
    Envio envio(servidor, carta);
    conferir(envio.executar(std::move(parar), andamento));
}

} // namespace orvalis
