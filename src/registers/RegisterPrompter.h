#pragma once

#include <QString>

class QWidget;

// Every message box a register shows goes through one of these, so a test
// can read the exact words and answer the confirmations without a modal loop.
class RegisterPrompter {
public:
    virtual ~RegisterPrompter() = default;
    // A rule the clerk broke, or a check that failed.
    virtual void warn(QWidget* parent, const QString& text) = 0;
    // An outcome: saved, nothing to edit.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // A failure of the database or of a service.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A Yes/No question with the question icon; true on Yes.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real message boxes.
class MessageBoxPrompter final : public RegisterPrompter {
public:
    void warn(QWidget* parent, const QString& text) override;
    void inform(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
};
