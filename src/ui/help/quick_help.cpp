/*
 * Keeps, shows and edits the help texts that users write for single controls. ShowPopupHelp opens
 * the program database, looks up the text by application, procedure and control name, and passes
 * it to a balloon or to the editor. The editor works on its own copy, which reaches the database
 * only through save. Balloon and preview share PopupHelpShow, so a text looks the same in both.
 */
#include "ui/help/quick_help.h"

#include "core/opening.h"
#include "core/tables/support.h"
#include "ui/help/help_tips.h"
#include "ui/help/quick_help_markup.h"
#include "ui/kit/balloon.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QPlainTextEdit>

namespace varenso {
namespace {

std::optional<QuickHelpText> stored(Store& store, const QuickHelpText& help) {
    return store.find(L_HLP::keyhelp, help.applicationname, help.procedurename, help.controlname);
}

/// The number is given under the lock, because workstations share the texts.
void save(Store& store, QuickHelpText help) {
    Transaction transaction{store};
    // Sought again inside the transaction, so a text that another workstation stored since the
    // editor opened is updated and not doubled. The row keeps its number; only the text changes.
    if (auto row = stored(store, help)) {
        row->helptext = help.helptext;
        store.update(*row);
    } else {
        // With 41 as the highest number in the table, the new text gets 42.
        help.idnumber = store.select<QuickHelpText>().max(L_HLP::idnumber) + 1;
        store.insert(help);
    }
    transaction.commit();
}

// A text that was never stored has no row, and then there is nothing to do.
void erase(Store& store, const QuickHelpText& help) {
    if (const auto row = stored(store, help))
        store.remove(*row);
}

Task<> PopupHelpShow(Activity& activity, QString text, QWidget* anchor) {
    // The replacement is itself mark-up, a heading, since the text goes through markup::write
    // below.
    if (text.trimmed().isEmpty())
        text = "<hd>Sem Ajuda para este item";
    return showBalloon(activity,
                       {.procedure = "PopupHelpShow",
                        .paper = 0xFFFFCC,
                        .anchor = anchor,
                        .leastWidth = 48,
                        .mostWidth = 48,
                        .mostLines = 15},
                       [text](QTextDocument& document) { markup::write(text, document); });
}

QIcon swatch(const QColor& colour) {
    QPixmap square{16, 16};
    square.fill(Qt::darkGray);
    // A grey edge one pixel wide stays around the colour, so that white and other light colours
    // can be seen.
    QPainter{&square}.fillRect(1, 1, 14, 14, colour);
    return square;
}

// The editor of one control's text. It holds the store by reference, so the store must outlive it;
// the text it edits is a copy. The memo is bound to help_.helptext, which the preview and the
// saving read.
class PopupHelpEdit : public Window {
public:
    PopupHelpEdit(Activity& activity, Store& texts, QuickHelpText help)
        : Window{activity,
                 {.procedure = "PopupHelpEdit",
                  .title = "Anotação do Campo",
                  .resizable = true,
                  .isProcedure = false,
                  .offersHelp = false}},
          texts_{texts},
          help_{std::move(help)},
          asOpened_{help_.helptext} {
        display("Aplicação:", [this] { return help_.applicationname; }, "@s8");
        sameLine().display("Rotina:", [this] { return help_.procedurename; }, "@s24");
        sameLine().display("Campo:", [this] { return help_.controlname; }, "@s24");
        text_ = &memo({}, help_.helptext, 10);
        addTagButtons();
        addCommands();
        startAt(*text_);
    }

private:
    // Gives the help text's field whatever the address asked about, as the memo is the one entry
    // here.
    std::pair<const Field*, QString> fieldAt(const void*) const override {
        return {&L_HLP::helptext, "?L_HLP:HELPTEXT"};
    }

    void insert(const QString& tag) {
        // Goes in at the cursor and replaces a selection. The focus then returns to the memo, so
        // typing goes on right after the tag.
        static_cast<QPlainTextEdit&>(text_->widget()).insertPlainText(tag);
        text_->focus();
    }

    PushButton& tagButton(Panel& panel, const ButtonFace& face, const QString& tag) {
        return panel.button(face, [this, tag] { insert(tag); }).skipped();
    }

    void addTagButtons() {
        auto [style, blocks] = columns(0, 1);
        addStyleButtons(style.group("Estilo"));
        addBlockButtons(blocks.group("Parágrafo"));
        addColourButtons(group("Cor"));
        Panel& fonts = group("Fonte");
        // The buttons come from the mark-up's own table, so a font added there gets its button
        // without a change here.
        for (const auto& [tag, family] : markup::fonts()) {
            QWidget& button = tagButton(fonts.sameLine(), {.text = family, .tip = family}, tag).widget();
            button.setFont(QFont{family, button.font().pointSize()});
        }
    }

    void addStyleButtons(Panel& panel) {
        tagButton(panel, {{}, "format-text-bold", "Negrito"}, "<fb>");
        tagButton(panel.sameLine(), {{}, "format-text-underline", "Sublinhado"}, "<fu>");
        tagButton(panel.sameLine(), {{}, "format-text-italic", "Itálico"}, "<fi>");
        tagButton(panel.sameLine(), {"Lim&pa", "edit-clear", "Volta à letra normal"}, "<-->");
    }

    void addBlockButtons(Panel& panel) {
        // Static, so that the lambda can use it without capturing it, although std::min takes it
        // by reference.
        static constexpr int lastNumber = 9;
        const auto numbered = [this] {
            insert(QString{"<b%1>"}.arg(nextNumber_));
            // Each click inserts the number on display and moves on to the next. After "<b9>" it
            // stays at 9, because a tag has room for one digit.
            nextNumber_ = std::min(nextNumber_ + 1, lastNumber);
        };
        tagButton(panel, {{}, "format-list-unordered", "Marcador"}, "<b0>");
        panel.sameLine().button({{}, "format-list-ordered", "Marcador numerado"}, numbered).skipped();
        panel.sameLine().display({}, [this] { return nextNumber_; }, "@n1");
        tagButton(panel.sameLine(), {"&Linha ", "insert-horizontal-rule"}, "<ln>");
        tagButton(panel.sameLine(), {"Tít&ulo"}, "<hd>");
    }

    void addColourButtons(Panel& panel) {
        // The captions go to the first three colours and so rely on the table beginning with red,
        // green and blue. The rest show just a swatch and a tip.
        QStringList captions{"&Verm.", "Ver&de", "A&zul"};
        for (const auto& [tag, rgb, name] : markup::colours()) {
            const ButtonFace face{.text = captions.isEmpty() ? QString{} : captions.takeFirst(), .tip = name};
            tagButton(panel.sameLine(), face, tag).button().setIcon(swatch(rgb));
        }
    }

    void addCommands() {
        command({"&Testa", "document-preview", "Mostra como o texto fica [F12]"}, [this]() -> Task<> {
            text_->focus();
            // Shows the text as it stands in the editor, without saving it.
            co_await PopupHelpShow(activity(), help_.helptext, nullptr);
        }).key(Qt::Key_F12);
        command({"&Exclui Item", "edit-delete"}, [this]() -> Task<> {
            if (!co_await confirm(activity(), "Deseja excluir este item", "Exclui Item", Button::No))
                co_return;
            erase(texts_, help_);
            finish();
        });
        alignCommandsRight();
        command({"&OK", faces::ok.iconName, faces::ok.tip}, [this] {
            save(texts_, help_);
            finish();
        });
        closeCommand(faces::cancel);
        onCloseRequest([this] { return offerToSave(); });
    }

    // Runs when the window is asked to close. Unchanged text passes without a question; Yes saves,
    // No drops the changes, and any other answer throws Cancelled.
    Task<> offerToSave() {
        // Has to come before the comparison, which would otherwise miss what is still only in the
        // memo.
        storeEntries();
        if (help_.helptext == asOpened_)
            co_return;
        const Message question{.text = "Você alterou o texto da ajuda. Deseja gravar o novo texto.",
                               .title = "Texto Alterado",
                               .icon = Icon::Question,
                               .buttons = {Button::Yes, Button::No, Button::Cancel},
                               .defaultButton = Button::Yes};
        const Button answer = co_await MessageWindow(activity(), question);
        if (answer == Button::Yes)
            save(texts_, help_);
        else if (answer != Button::No)
            throw Cancelled{};
    }

    Store& texts_;
    QuickHelpText help_;
    // Declared after help_, because members are initialised in this order and this one copies its
    // text.
    const QString asOpened_;
    Control* text_ = nullptr;
    int nextNumber_ = 1;
};

} // namespace

// The store and the key live in this coroutine until the editor or the balloon is done, which the
// editor's reference to the store relies on.
Task<> ShowPopupHelp(Window& window, QWidget& widget, bool edit) {
    Store texts{openProgramDatabase()};
    ensureTable(texts, L_HLP::table);
    // The name is cut to the length of its field, so the key sought equals the key stored. Names
    // that differ only after that length share one text.
    QuickHelpText help{.applicationname = "varenso",
                       .procedurename = window.procedure(),
                       .controlname = helpNameOf(window, widget).left(L_HLP::controlname.type.length())};
    // Without a row, value_or gives back the key itself, whose text is still empty.
    help.helptext = stored(texts, help).value_or(help).helptext;
    if (edit) {
        PopupHelpEdit editor{window.activity(), texts, help};
        co_await editor.run();
    } else {
        co_await PopupHelpShow(window.activity(), help.helptext, &widget);
    }
}

} // namespace varenso
