#pragma once

#include "support/teste.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace orvalis {

/// A real SMTP server for the length of a scope; servidor.py explains the options.
class Servidor {
public:
    explicit Servidor(const QStringList& opcoes = {}) {
        processo_.start("/usr/bin/python3", QStringList{arquivoDeTeste("mail/servidor.py")} + opcoes);
        while (!processo_.canReadLine()) {
            if (!processo_.waitForReadyRead())
                throw std::runtime_error("no SMTP server: " + processo_.readAllStandardError().toStdString());
        }
        const qsizetype implicito = opcoes.indexOf("--implicit");
        endereco_ = (implicito >= 0 ? opcoes.value(implicito + 1) : "127.0.0.1") + ':' +
                    QString::fromUtf8(processo_.readLine().trimmed());
    }
    ~Servidor() { parar(); }

    const QString& endereco() const { return endereco_; }

    /// Stops the server and returns every mail that it took.
    QList<QJsonObject> parar() {
        processo_.kill();
        processo_.waitForFinished();
        QList<QJsonObject> cartas;
        while (processo_.canReadLine())
            cartas << QJsonDocument::fromJson(processo_.readLine()).object();
        return cartas;
    }

private:
    QProcess processo_;
    QString endereco_;
};

/// A self-signed certificate for `ip`, trusted for the length of a scope.
class Certificado {
public:
    explicit Certificado(const QString& ip = "127.0.0.1") {
        QProcess openssl;
        openssl.start("openssl", QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                                         "-subj /CN=teste -addext subjectAltName=IP:" +
                                         ip)
                                         .split(' ')
                                     << "-out" << opcoes[1] << "-keyout" << opcoes[2]);
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            throw std::runtime_error("no certificate: " + openssl.readAllStandardError().toStdString());
        qputenv("SSL_CERT_FILE", QFile::encodeName(opcoes[1]));
    }
    ~Certificado() { qunsetenv("SSL_CERT_FILE"); }

    const QTemporaryDir pasta;
    /// Makes a Servidor offer it.
    const QStringList opcoes{"--tls", pasta.filePath("certificado.pem"), pasta.filePath("chave.pem")};
};

} // namespace orvalis
