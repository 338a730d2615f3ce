/*
 * Gives the contact tests their common ground: a way to insert contacts directly, a fully filled
 * client, and pictures whose colour can be recognised again on screen. A test writes a picture
 * with criarImagem, lets the editor load it and compares corDoRetrato with the fill colour.
 */
#pragma once

#include "contacts/contacts.h"
#include "store/contatos.h"
#include "support/teste.h"

#include <QImage>
#include <QPainter>

namespace orvalis {

class TesteDeContatos : public Teste {
protected:
    // Clients by default; pass kPagar for a supplier. Returns the code of the new row.
    qint64 cadastrar(const Contato& contato, const Lado& lado = kReceber) {
        return inserirContato(banco(), lado, contato);
    }

    /// A client with every column filled.
    static Contato maria() {
        // The date is in the stored form, year first, which the editor shows as 07/03/1980. The
        // postal code sits in tel: slips send it as cep and labels print it as 01310-100.
        return {.nome = "Maria da Conceição",
                .cpf = "123.456.789-00",
                .nascimento = "1980/03/07",
                .pais = "Brasil",
                .estado = "SP",
                .cidade = "São Paulo",
                .bairro = "Bela Vista",
                .endereco = "Av. Paulista, 1000",
                .tel = "01310100",
                .tel2 = "(11) 3333-4444",
                .cel = "(11) 98888-7777",
                .site = "www.maria.example",
                .email = "maria@loja.example",
                .insc = "Isenta",
                .adicionais = "Prefere boleto",
                .tipo = "f"};
    }

    /// Writes a picture whose corners have that colour, and returns its path.
    QString criarImagem(const QString& nome, const QColor& cor) {
        QImage imagem(120, 100, QImage::Format_RGB32);
        imagem.fill(cor);
        // The ellipse stays clear of the corners. The temporary painter is destroyed at the end of
        // this statement, so it has finished with the image before save runs.
        QPainter(&imagem).drawEllipse(30, 20, 60, 60);
        EXPECT_TRUE(imagem.save(caminho(nome), "BMP"));
        return caminho(nome);
    }
    // Samples a point near the corner, where the picture shows its fill colour and not the
    // ellipse.
    QColor corDoRetrato() { return achar("img1")->grab().toImage().pixelColor(5, 5); }
};

} // namespace orvalis
