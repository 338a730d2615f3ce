#pragma once

#include "controls/controles.h"
#include "lists/lists.h"
#include "support/teste.h"

#include <QHeaderView>
#include <QTest>

namespace orvalis {

/// The tabs in a bare window of their own.
class TesteDasAbas : public Teste {
protected:
    struct Principal : Janela {
        Principal(Contexto& ctx, std::function<void()> abrirConfiguracoes)
            : Janela(ctx, "Abas", {{20400, 9600}, Moldura::Livre}), abas(new Abas(ctx, abrirConfiguracoes)) {
            setLayout(pilha({abas}));
        }

        Abas* abas;
    };

    /// Goes through what the program does with the tabs when it starts. Calling it again is a restart.
    void iniciar() {
        ctx.janelas().fecharTodas();
        abas = ctx.janelas().abrir<Principal>("abas", [this] { ++configuracoesAbertas; }).abas;
        abas->CarregarDados();
        abas->listarpagar();
        abas->dadospagar();
        abas->listarreceber();
        abas->dadosreceber();
        abas->listarmovimento();
        abas->CarregarConfigSoft();
        abas->CarregarColuna();
        processar();
    }

    void irPara(const QString& aba) { escolher("xtab", aba); }
    Lista* lista(const QString& nome) { return achar<Lista>("xtab/" + nome); }
    /// The codes of the rows, as in "3 1 2".
    QString codigos(const QString& nome) { return coluna("xtab/" + nome, 0).join(' '); }

    QPoint centroDaLinha(const QString& nome, int linha) {
        return {40, lista(nome)->rowViewportPosition(linha) + lista(nome)->rowHeight(linha) / 2};
    }
    void clicarNaLinha(const QString& nome, int linha) {
        QTest::mouseClick(lista(nome)->viewport(), Qt::LeftButton, {}, centroDaLinha(nome, linha));
    }
    void clicarNoTitulo(const QString& nome, int coluna) {
        QHeaderView* titulos = lista(nome)->horizontalHeader();
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, {titulos->sectionViewportPosition(coluna) + 30, 8});
        processar();
    }

    Abas* abas = nullptr;
    int configuracoesAbertas = 0;
};

} // namespace orvalis
