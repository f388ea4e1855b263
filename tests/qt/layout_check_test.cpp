// The layout check on the host's test panel: each way of spoiling the
// panel is found, named by screen, control and fault.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qt/layout_check.h"
#include "qt/qt_fixture.h"

namespace qt_tests {

namespace {

std::string All(const std::vector<layout_check::Fault>& faults)
{
    std::string all;
    for (const auto& f : faults) all += "  " + f.text() + "\n";
    return all;
}

}  // namespace

TEST_F(QtHostTest, TheLayoutCheckFindsEachSpoiltPanel)
{
    struct Case {
        const char* control;  // "" for the screen
        const char* problem;
        std::function<void(Panel&)> spoil;
    };
    const Case cases[] = {
        {"Accept", "caption cut at both ends", [](Panel& p) { p.Accept.setCaption("Aceptar todo lo que se ofrece hoy"); }},
        {"Title", "caption cut at the bottom",
         [](Panel& p) {
             p.Title.setWordWrap(true);
             p.Title.setCaption("Plantilla del equipo para toda la temporada que viene, con sus suplentes");
         }},
        {"Status", "caption cut at the right", [](Panel& p) { p.Status.setCaption(std::string(60, 'W')); }},
        {"Accept", "drawn past its screen", [](Panel& p) { p.Accept.move(980, 110, 120, 32); }},
        {"", "reaches past the 1024 x 768 stage", [](Panel& p) { p.move(100, 0, 1024, 768); }},
        {"Photo", "drawn over at its middle by Panel.Box", [](Panel& p) { p.Box.move(380, 60, 200, 100); }},
        {"Photo", "a click at its middle reaches Panel.Note",
         [](Panel& p) {
             p.Note.move(420, 100, 60, 30);
             p.Note.setTransparent(true);
         }},
        {"Status", "partly hidden under Panel.Box", [](Panel& p) { p.Box.move(200, 60, 200, 60); }},
        {"Names", "overlaps Panel.Teams", [](Panel& p) { p.Teams.move(200, 160, 140, 24); }},
        // Disabled now, enabled a moment later where it stands.
        {"Accept", "partly hidden under Panel.Box",
         [](Panel& p) {
             p.Accept.setEnabled(false);
             p.Accept.move(250, 420, 120, 32);
         }},
        // White text in a frame painted white.
        {"Status", "unreadable",
         [](Panel& p) {
             p.Status.setTransparent(true);
             p.Status.setForeColor(platform::colors::kWhite);
             p.Status.move(40, 370, 200, 24);
             p.Box.setBackColor(platform::colors::kWhite);
         }},
        // A title grown to three lines runs into the line below it.
        {"Title", "text over the text of Panel.Status",
         [](Panel& p) {
             p.Title.move(20, 20, 300, 80);
             p.Title.setTransparent(true);
             p.Title.setCaption("Plantilla del equipo para toda la temporada que viene, con sus suplentes");
             p.Status.setTransparent(true);
         }},
        // A clear label's text and a button's caption on one place.
        {"Note", "text over the text of Panel.Accept",
         [](Panel& p) {
             p.Note.move(20, 110, 120, 32);
             p.Note.setTransparent(true);
             p.Note.setCaption("Aceptar todo");
         }},
        // A background whose panels stand empty: the chance screen's skills
        // and "Continuar" panels with nothing on them.
        {"", "an empty panel", [](Panel& p) { p.setPicture("action.png"); }},
        // Text in its own label's colour.
        {"Title", "unreadable", [](Panel& p) { p.Title.setForeColor(kTitleBack); }},
    };
    for (const auto& c : cases) {
        host.dispatch([&] {
            panel.unload();
            panel.show();
            c.spoil(panel);
        });
        const auto faults = layout_check::Check(host);
        bool found = false;
        for (const auto& f : faults) {
            const std::string control = *c.control ? std::string("Panel.") + c.control : "";
            found = found || (f.screen == "Panel" && f.control == control && f.problem == c.problem);
        }
        EXPECT_TRUE(found) << c.control << ": " << c.problem << "\nfound:\n" << All(faults);
    }
    // The panel as designed has none of them (its design sets no picture).
    host.dispatch([&] {
        panel.unload();
        panel.setPicture("");
        panel.show();
    });
    EXPECT_EQ(All(layout_check::Check(host)), "");
}

}  // namespace qt_tests
