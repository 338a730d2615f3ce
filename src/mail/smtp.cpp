#include "mail/smtp.h"

#include "core/falha.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <curl/curl.h>
#include <memory>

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

    CURLcode executar() { return curl_easy_perform(curl_.get()); }

private:
    template <class Valor>
    void definir(CURLoption opcao, Valor valor) {
        conferir(curl_easy_setopt(curl_.get(), opcao, valor));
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

    Linhas destinatarios_ = linhasDe({});
    Linhas cabecalhos_ = linhasDe({});
    Linhas disposicao_ = linhasDe({});
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{existente(curl_easy_init()), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> partes_{existente(curl_mime_init(curl_.get())),
                                                                  curl_mime_free};
};

} // namespace

void enviarPorSmtp(const ServidorSmtp& servidor, const Carta& carta) {
    Envio envio(servidor, carta);
    CURLcode resultado = CURLE_FAILED_INIT;
    // On a thread, since even libcurl's non-blocking interface blocks while the server ponders the finished mail.
    const std::unique_ptr<QThread> transferencia(QThread::create([&] { resultado = envio.executar(); }));
    QEventLoop espera;
    QObject::connect(transferencia.get(), &QThread::finished, &espera, &QEventLoop::quit);
    transferencia->start();
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    transferencia->wait();
    conferir(resultado);
}

} // namespace orvalis
