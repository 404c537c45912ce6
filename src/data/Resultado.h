#pragma once

// How application code reports a failure: a function that can fail returns
// Resultado<T> (or Resultado<> when there is nothing to return), holding
// either the value or a Falha with the Portuguese message for the user.
//
//   Resultado<qint64> inserir(...) {
//       if (!query.exec()) return Falha{TDTM::databaseMessage(query.lastError())};
//       return novaChave;                          // success: the value itself
//   }
//
//   const Resultado<qint64> chave = repositorio.inserir(registro);
//   if (!chave) { ErrorBox::show(this, chave.falha()); return; }
//   use(*chave);
//
// - The message is complete and ready to show; a caller may put its own
//   sentence in front ("Não foi possível gravar o registro.\n" + mensagem),
//   never parse it.
// - A failure leaves the data as it was (a transaction rolls back, a file is
//   not left half written); the message says what did not happen.
// - Falha::cancelada marks a run the user stopped: the screen says so as
//   information, not as an error. Falha::conflito marks a row someone else
//   changed since it was read: the screen reads it again.
// - Nothing below the widgets shows a message; the screen that called
//   decides how (ErrorBox, its prompter, a status line).
// - The result must be looked at ([[nodiscard]]). Exceptions stay inside the
//   boleto engine and at the edge where its EBoleto becomes a Falha. A long
//   service may let its private helpers throw a Falha to unwind to its public
//   function, which catches it and returns it; no exception leaves that
//   function.

#include <QString>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

struct Falha {
    QString mensagem;  // Portuguese, for the user
    bool cancelada = false;
    // The row was changed by someone else since it was read: nothing was
    // written, and the screen reads the row again.
    bool conflito = false;

    // The user stopped the run; `mensagem` says what was left undone.
    static Falha cancelamento(QString mensagem) { return Falha{std::move(mensagem), true}; }
    static Falha alteradoPorOutro(QString mensagem) { return Falha{std::move(mensagem), false, true}; }
};

template <typename T = void>
class [[nodiscard]] Resultado {
    static_assert(!std::is_same_v<std::decay_t<T>, Falha>, "a Falha is never the value of a Resultado");

public:
    Resultado(T valor) : estado_(std::in_place_index<0>, std::move(valor)) {}
    Resultado(Falha falha) : estado_(std::in_place_index<1>, std::move(falha)) {}

    bool ok() const { return estado_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only after checking ok().
    T& valor() & { return std::get<0>(estado_); }
    const T& valor() const& { return std::get<0>(estado_); }
    T&& valor() && { return std::get<0>(std::move(estado_)); }
    T& operator*() & { return valor(); }
    const T& operator*() const& { return valor(); }
    T* operator->() { return &valor(); }
    const T* operator->() const { return &valor(); }

    // Only after a failure.
    const Falha& falha() const { return std::get<1>(estado_); }
    // The failure's message; empty on success.
    QString mensagem() const { return ok() ? QString() : falha().mensagem; }

private:
    std::variant<T, Falha> estado_;
};

template <>
class [[nodiscard]] Resultado<void> {
public:
    Resultado() = default;  // success
    Resultado(Falha falha) : falha_(std::move(falha)) {}

    bool ok() const { return !falha_; }
    explicit operator bool() const { return ok(); }

    // Only after a failure.
    const Falha& falha() const { return *falha_; }
    // The failure's message; empty on success.
    QString mensagem() const { return falha_ ? falha_->mensagem : QString(); }

private:
    std::optional<Falha> falha_;
};
