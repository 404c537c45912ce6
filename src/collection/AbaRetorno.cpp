#include "collection/AbaRetorno.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "boleto/TBoleto.h"
#include "collection/BaixaRetorno.h"
#include "collection/ComandoRetorno.h"
#include "collection/ConciliacaoRetorno.h"
#include "collection/RelatorioConferenciaRetorno.h"
#include "collection/RepositorioReceber.h"
#include "collection/TitulosRetornoModel.h"
#include "data/DatabaseConnection.h"
#include "data/TDTM.h"
#include "widgets/print/VisualizacaoRelatorio.h"

namespace {

const QString kTitulo = QStringLiteral("Conciliação de Duplicatas");
const QString kConexao = QStringLiteral("receber-tela");

// The receivables database for one command; closed when it goes away.
struct ConexaoAberta {
    std::optional<RepositorioReceber> receber;
    QString falha;
    explicit ConexaoAberta(const TDTM& dm) {
        const Resultado<DestinoReceber> destino = destinoReceber(dm);
        if (!destino) {
            falha = destino.mensagem();
            return;
        }
        Resultado<QSqlDatabase> db = ConexaoReceber::abrir(destino->configuracao, kConexao);
        if (!db) {
            falha = db.mensagem();
            return;
        }
        receber.emplace(*db, destino->empresa);
    }
    ~ConexaoAberta() {
        receber.reset();
        DatabaseConnection::close(kConexao);
    }
};

}  // namespace

AbaRetorno::AbaRetorno(TDTM& dm, ContaAtual contaAtual, QWidget* parent)
    : QWidget(parent), dm_(dm), contaAtual_(std::move(contaAtual)) {
    arquivo_ = new QLineEdit;
    arquivo_->setObjectName(QStringLiteral("FEditRetorno"));
    auto* escolhe = new QToolButton;
    escolhe->setObjectName(QStringLiteral("FEditRetornoEscolher"));
    escolhe->setText(QStringLiteral("..."));
    escolhe->setToolTip(QStringLiteral("Escolher o arquivo de retorno"));
    importa_ = new QPushButton(QStringLiteral("Iniciar importação"));
    importa_->setObjectName(QStringLiteral("btnImportaRetorno"));
    auto* grupo = new QGroupBox(QStringLiteral("Arquivo de Retorno"));
    auto* linha = new QHBoxLayout(grupo);
    linha->addWidget(arquivo_, 1);
    linha->addWidget(escolhe);
    linha->addWidget(importa_);

    modelo_ = new TitulosRetornoModel(this);
    grade_ = new QTableView;
    grade_->setObjectName(QStringLiteral("grdRetorno"));
    grade_->setModel(modelo_);
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setColumnWidth(TitulosRetornoModel::Ok, 34);
    grade_->setColumnWidth(TitulosRetornoModel::Baixado, 60);
    grade_->setColumnWidth(TitulosRetornoModel::Nome, 240);
    grade_->setColumnWidth(TitulosRetornoModel::Descricao, 200);
    grade_->setContextMenuPolicy(Qt::CustomContextMenu);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupRetorno"));
    popup_->addAction(QStringLiteral("Marcar todos"), this, [this] { modelo_->marcarTodos(true); })
        ->setObjectName(QStringLiteral("actMarcarTodosRetorno"));
    popup_->addAction(QStringLiteral("Desmarcar Todos"), this, [this] { modelo_->marcarTodos(false); })
        ->setObjectName(QStringLiteral("actDesmarcarTodosRetorno"));
    connect(grade_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { popup_->popup(grade_->viewport()->mapToGlobal(onde)); });

    executar_ = new QPushButton(QStringLiteral("Executar "));
    executar_->setObjectName(QStringLiteral("btnBaixaAutomatica"));
    executar_->setToolTip(QStringLiteral("Baixa no contas a receber os títulos marcados"));
    imprimir_ = new QPushButton(QStringLiteral("Imprimir Retorno"));
    imprimir_->setObjectName(QStringLiteral("btnImpRetorno"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(
        new QLabel(QStringLiteral("Para Excluir Baixas,  Selecione os Títulos e Click o Botão Direito do "
                                  "Mouse")));
    rodape->addStretch(1);
    rodape->addWidget(executar_);
    rodape->addWidget(imprimir_);
    habilitaComandos(false);

    connect(escolhe, &QToolButton::clicked, this, &AbaRetorno::escolherArquivo);
    connect(importa_, &QPushButton::clicked, this, &AbaRetorno::importar);
    connect(executar_, &QPushButton::clicked, this, &AbaRetorno::executar);
    connect(imprimir_, &QPushButton::clicked, this, &AbaRetorno::imprimir);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(grade_, 1);
    layout->addLayout(rodape);
}

AbaRetorno::~AbaRetorno() = default;

void AbaRetorno::avisa(const QString& texto, bool erro) {
    QMessageBox::information(this, kTitulo, texto);
    (void)erro;
}

void AbaRetorno::habilitaComandos(bool comLista) {
    executar_->setEnabled(comLista);
    imprimir_->setEnabled(comLista);
}

void AbaRetorno::escolherArquivo() {
    const std::optional<Escolha> escolha = contaAtual_ ? contaAtual_() : std::nullopt;
    QString pasta = escolha ? escolha->configuracao.pathRetorno : QString();
    if (!arquivo_->text().trimmed().isEmpty()) pasta = QFileInfo(arquivo_->text().trimmed()).absolutePath();
    const QString escolhido = QFileDialog::getOpenFileName(
        this, QStringLiteral("Arquivo de Retorno"), pasta,
        QStringLiteral("Arquivos de retorno (*.ret *.RET *.Ret);;Arquivos texto (*.txt *.TXT);;Todos os arquivos (*)"));
    if (!escolhido.isEmpty()) arquivo_->setText(QDir::toNativeSeparators(escolhido));
}

void AbaRetorno::importar() {
    habilitaComandos(false);
    const std::optional<Escolha> escolha = contaAtual_ ? contaAtual_() : std::nullopt;
    if (!escolha) {
        avisa(QStringLiteral("Selecionar o Banco e Convênio"));
        return;
    }
    ConciliacaoRetorno::Pedido pedido;
    pedido.conta = escolha->conta;
    pedido.configuracao = escolha->configuracao;
    pedido.cnpjEmpresa = dm_.qyParametros().cnpj_empresa;
    pedido.arquivo = QDir::fromNativeSeparators(arquivo_->text().trimmed());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    Resultado<ConciliacaoRetorno::ArquivoLido> lido = ConciliacaoRetorno::ler(pedido);
    QApplication::restoreOverrideCursor();
    if (!lido) {
        // The previous list stays as it was.
        QMessageBox::warning(this, kTitulo, lido.mensagem());
        return;
    }
    ConciliacaoRetorno::Opcoes opcoes;
    opcoes.porSeuNumero = escolha->configuracao.buscaBaixa == 0;
    if (!lido->divergencias.isEmpty()) {
        QMessageBox caixa(QMessageBox::Warning, kTitulo,
                          QStringLiteral("O arquivo de retorno não é da conta escolhida:\n\n%1\n\nMarcar os títulos "
                                         "para baixa assim mesmo?")
                              .arg(lido->divergencias.join(QLatin1Char('\n'))),
                          QMessageBox::Yes | QMessageBox::No, this);
        caixa.setDefaultButton(QMessageBox::No);
        opcoes.contaConfere = caixa.exec() == QMessageBox::Yes;
    }

    ConexaoAberta conexao(dm_);
    if (!conexao.receber) {
        QMessageBox::warning(this, kTitulo, conexao.falha);
        return;
    }
    modelo_->setItens({});
    const int total = lido->motor->ListadeBoletos().Count();
    QProgressDialog progresso(QStringLiteral("Importando o retorno (%1 títulos)...").arg(total),
                              QStringLiteral("Cancelar"), 0, std::max(total, 1), this);
    progresso.setWindowTitle(QStringLiteral("Iniciar importação"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(400);
    Resultado<QVector<ItemRetorno>> itens =
        ConciliacaoRetorno::conciliar(*lido, *conexao.receber, opcoes, [&progresso](int feitos, int) {
            progresso.setValue(feitos);
            return !progresso.wasCanceled();
        });
    progresso.reset();
    if (!itens) {
        if (itens.falha().cancelada)
            avisa(itens.mensagem());
        else
            QMessageBox::warning(this, kTitulo, itens.mensagem());
        return;
    }
    nomeBanco_ = lido->nomeBanco;
    arquivoLido_ = lido->arquivo;
    descricaoConta_ = escolha->conta.descricao();
    modelo_->setItens(*std::move(itens));
    if (modelo_->rowCount() > 0) grade_->setCurrentIndex(modelo_->index(0, 0));
    habilitaComandos(modelo_->rowCount() > 0);
}

void AbaRetorno::executar() {
    const int marcados = modelo_->marcados();
    if (marcados == 0) {
        avisa(QStringLiteral("Nenhum título marcado"));
        return;
    }
    if (QMessageBox::question(this, kTitulo,
                              QStringLiteral("Baixar no contas a receber os %1 títulos marcados?").arg(marcados),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    ConexaoAberta conexao(dm_);
    if (!conexao.receber) {
        QMessageBox::warning(this, kTitulo, conexao.falha);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Resultado<BaixaRetorno::Resultado_> feito = BaixaRetorno::executar(
        modelo_->itensParaAlterar(), *conexao.receber, {nomeBanco_, arquivoLido_, QDate::currentDate()});
    QApplication::restoreOverrideCursor();
    modelo_->atualizar();
    if (!feito) {
        QMessageBox::warning(this, kTitulo, feito.mensagem());
        return;
    }
    QString texto = QStringLiteral("%1 títulos baixados, total R$ %2.")
                        .arg(feito->lancados.size())
                        .arg(QString::fromStdString(feito->total().formatBR()));
    if (!feito->naoBaixados.isEmpty()) {
        texto += QStringLiteral("\n\nNão baixados (%1):").arg(feito->naoBaixados.size());
        for (const BaixaRetorno::NaoBaixado& n : feito->naoBaixados)
            texto += QStringLiteral("\nLinha %1: %2").arg(n.linha).arg(n.motivo);
    }
    avisa(texto);
}

void AbaRetorno::imprimir() {
    const RelatorioConferenciaRetorno relatorio(modelo_->itens(), descricaoConta_, QDateTime::currentDateTime());
    tituloRelatorio_ = relatorio.linhaTitulo();
    cobrantex::relatorios::OpcoesVisualizacao opcoes;
    opcoes.titulo = QStringLiteral("Relatório de conferência de Retorno");
    opcoes.arquivoPdf = QStringLiteral("ConferenciaRetorno.pdf");
    cobrantex::relatorios::Visualizar(relatorio, opcoes, this);
}
