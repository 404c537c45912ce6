/*
 * Fills the report's company from the system's settings row and the configured logo, and joins a
 * street with its number.
 */
#include "reports/EmpresaRelatorio.h"

#include "data/TDTM.h"
#include "widgets/ImagemIni.h"

EmpresaRelatorio EmpresaRelatorio::DoSistema(const TDTM& dm) {
    const Parametros& p = dm.qyParametros();
    EmpresaRelatorio empresa;
    empresa.nome = p.nome_empresa;
    empresa.cnpj = p.cnpj_empresa;
    empresa.endereco = p.endereco;
    empresa.numero = p.numero;
    empresa.bairro = p.bairro;
    empresa.cep = p.cep;
    empresa.cidade = p.cidade;
    empresa.estado = p.estado;
    CarregaLogoRelatorio(empresa.logo);
    return empresa;
}

QString EmpresaRelatorio::Endereco(const QString& rua, const QString& numero) {
    // A number made only of spaces leaves the street as it is; otherwise the number is trimmed.
    // For example, "Rua A" and " 12 " give "Rua A, 12".
    return numero.trimmed().isEmpty() ? rua : rua + QStringLiteral(", ") + numero.trimmed();
}
