// The finance line of the week: sponsors, speculation and the wife's spending.

#include <cmath>
#include <optional>
#include <string>

#include "game/rules.h"
#include "game/sound_cue.h"
#include "game/stored_words.h"
#include "life/money.h"
#include "life/news.h"
#include "life/private_life.h"
#include "life/weekly_events.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/week_cycle.h"

namespace quindaro {

using platform::numText;
using platform::roundHalfEven;

namespace {

// The conditions a row can put on the week, tested by FinanceWeek::holds. The strength splits
// differ at exactly 45: it counts as strong for draw 1 (StrongSide is at least 45) and also falls
// under UpTo45 for draw 2.
enum class When {
    Always,
    StrongSide,  // strength at least 45
    WeakSide,    // below 45
    UpTo45,
    Above45,
    RiskyBankAbove5000,
    Risky,
    RiskyBankFrom3000,
    MarriedBankFrom1000Coin,
    MarriedEarlySeason,  // season up to 2
    MarriedLateSeason,
    SingleBankFrom5000,
    MarriedBankFrom5000,
    SingleBankFrom7000,
    BankFrom20000UpTo22,
    BankFrom20000From23,
};

// The amount of a row.
enum class Amount {
    // None moves no money at all; the row still sets its text and any partner effect.
    None,
    Fixed,        // the row's d
    Sponsor,      // half the weekly salary and 0 to 3, whole bank first
    QuarterLoss,  // a quarter of the bank, rounded down
    SmallGain,    // 1000 × (1 to 6)
    LargeGain,    // 1000 × (4 to 9)
    FixedWhole,   // the row's d on a whole bank
};

// One possible item of news. Rows sharing an x are tried in table order, and the first whose
// `when` holds is used.
struct FinanceRow {
    int x;
    When when;
    const char* before;
    bool namesAmount;  // the amount between `before` and `after`
    const char* after;
    Amount amount;
    // Booked as is only for Fixed and FixedWhole rows; RollFinanceNews replaces it with the
    // computed amount for Sponsor, QuarterLoss, SmallGain and LargeGain.
    double d;
    int satisfaction;     // the wife's, with its sound
    std::optional<SoundCue> sound;
    bool partnerFirst;    // her mood changes before the money
};

// For each x the first row whose condition holds applies; none, no news.
constexpr FinanceRow kFinanceNewsTable[] = {
    {1, When::StrongSide, "Tu patrocinador te paga una prima especial de ", true, " €.", Amount::Sponsor, 0, 0, std::nullopt,
     false},
    {1, When::WeakSide, "Firmas un contrato publicitario y cobras ", true, " € de golpe.", Amount::Sponsor, 0,
     0, std::nullopt, false},
    {2, When::UpTo45,
     "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000 €.", false, "",
     Amount::Fixed, -2000, 0, std::nullopt, false},
    {2, When::Above45, "La plantilla acuerda donar 2.000 € por jugador a una causa benéfica.", false,
     "", Amount::Fixed, -2000, 0, std::nullopt, false},
    {3, When::RiskyBankAbove5000,
     "Especulas con inmuebles y pierdes la cuarta parte de tu dinero. ¡Mala suerte!", false, "",
     Amount::QuarterLoss, 0, 0, std::nullopt, false},
    {4, When::Risky, "Especulas con inmuebles y, ¿quién lo iba a decir?, te embolsas ", true, " €.",
     Amount::SmallGain, 0, 0, std::nullopt, false},
    {5, When::Risky,
     "Especulas en bolsa con futuros de panceta y, para tu sorpresa, te embolsas ", true, " €.",
     Amount::LargeGain, 0, 0, std::nullopt, false},
    {6, When::RiskyBankFrom3000,
     "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000 €. ¡Mala suerte!", false, "",
     Amount::Fixed, -3000, 0, std::nullopt, false},
    {7, When::MarriedBankFrom1000Coin,
     "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000 €.", false, "", Amount::Fixed, -5000, 1, SoundCue::HarpSweep, false},
    {8, When::MarriedEarlySeason,
     "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000 €, pero ella está triste por la muerte de un "
     "familiar.",
     false, "", Amount::Fixed, 10000, -1, SoundCue::SadTrombone, false},
    {8, When::MarriedLateSeason,
     "Tu esposa está celosa de tu fama. Se consuela yéndose de compras. Te cuesta 3.000 €.", false, "",
     Amount::Fixed, -3000, -1, SoundCue::SadTrombone, true},
    {9, When::SingleBankFrom5000,
     "Te vas de juerga a lo grande. A la mañana siguiente, tu reloj, tu dinero y tu ropa han desaparecido. "
     "Te cuesta 5.000 €.",
     false, "", Amount::Fixed, -5000, 0, std::nullopt, false},
    {9, When::MarriedBankFrom5000,
     "Llevas a tu esposa a cenar a un restaurante de lujo. Está encantada. La cuenta ronda los 1.000 €.", false, "",
     Amount::None, 0, 1, SoundCue::AnnouncerChime, false},
    {10, When::SingleBankFrom7000,
     "Tanta vida de soltero te pasa factura: te cuesta 7.000 €. ¡Deberías buscarte una esposa!",
     false, "", Amount::Fixed, -7000, 0, std::nullopt, false},
    {11, When::BankFrom20000UpTo22, "Un amigo te hace la declaración de la renta. Te cuesta 10.000 €.", false, "",
     Amount::FixedWhole, -10000, 0, std::nullopt, false},
    {11, When::BankFrom20000From23,
     "Piensas en tu futuro después del fútbol. Un pésimo seguro de vida te cuesta 10.000 €.",
     false, "", Amount::FixedWhole, -10000, 0, std::nullopt, false},
};

// Answers a row's condition from the career's current state, reading each figure only when a
// condition asks for it.
class FinanceWeek {
public:
    explicit FinanceWeek(Rules& r) : r_(r) {}

    bool holds(When when)
    {
        switch (when) {
        case When::Always: return true;
        case When::StrongSide: return strength() >= 45;
        case When::WeakSide: return strength() < 45;
        case When::UpTo45: return strength() <= 45;
        case When::Above45: return strength() > 45;
        case When::RiskyBankAbove5000: return risky() && bank() > 5000;
        case When::Risky: return risky();
        case When::RiskyBankFrom3000: return risky() && bank() >= 3000;
        // The && chain is short-circuited, so FreshDraw is consumed only after both earlier tests
        // pass. A draw above one half wins, and exactly 0.5 rounds half-even to 0.
        case When::MarriedBankFrom1000Coin:
            // The coin is thrown only for a married player who can pay.
            return bank() >= 1000 && married() && roundHalfEven(FreshDraw(r_)) == 1;
        case When::MarriedEarlySeason: return season() <= 2 && married();
        case When::MarriedLateSeason: return season() > 2 && married();
        case When::SingleBankFrom5000: return bank() >= 5000 && !married();
        case When::MarriedBankFrom5000: return bank() >= 5000 && married();
        case When::SingleBankFrom7000: return bank() >= 7000 && !married();
        case When::BankFrom20000UpTo22: return bank() >= 20000 && age() <= 22;
        case When::BankFrom20000From23: return bank() >= 20000 && age() > 22;
        }
        // Reached only for a value outside the listed enumerators.
        return false;
    }

private:
    double bank() { return r_.career.money->bank; }
    double strength() { return r_.career.nextMatch->ownStrength.reckoned(); }
    bool risky() { return r_.career.life->riskyInvestments; }
    // Tests the stored marital word of the week cycle, not the life's `married` flag.
    bool married() { return r_.career.cycle->maritalStatus == words::kMarriedTo; }
    double season() { return r_.career.record->season; }
    // An unknown age reads as 0, so it falls under the "up to 22" row.
    double age() { return r_.career.profile->age.value_or(0); }

    Rules& r_;
};

// Applies the wife's reaction in up to two stages: the satisfaction change, then (restAfter) the
// sound and SetPartnerMood. Callers ensure the satisfaction changes once and that the mood is
// always set after the money is booked.
void PartnerEffect(Rules& r, int s, std::optional<SoundCue> sound, bool changeSatisfaction, bool restAfter)
{
    auto& life = *r.career.life;
    if (changeSatisfaction) life.satisfaction = static_cast<std::int16_t>(life.satisfaction + s);
    if (!restAfter) return;
    if (sound) r.port.play(*sound);
    SetPartnerMood(life);
}

}  // namespace

// One entry per table row, in table order: its `before` and `after` texts. Rows that do not name
// an amount carry an empty `after`.
std::vector<NewsRowTexts> FinanceNewsTexts()
{
    std::vector<NewsRowTexts> out;
    for (const auto& row : kFinanceNewsTable) out.push_back({row.before, row.after});
    return out;
}

void RollFinanceNews(Rules& r)
{
    // Cleared first, so a week with no matching row shows no finance news.
    News(r.career).finance.reset();
    // A draw scaled to 0..26 and rounded half-even. Only 1 to 11 can bring news; for example, 0.3
    // gives 7.8, then 8.
    const long long x = roundHalfEven(FreshDraw(r) * 26);
    if (x < 1 || x > 11) return;

    // The sponsor's amount is fixed before the side's strength is read.
    double a = 0;
    // For example, a salary of 3000 and a draw of 0.5 give 1500 + 1.5 = 1501.5, which rounds
    // half-even to 1502. This draw is taken before any condition's draw.
    if (x == 1) a = static_cast<double>(roundHalfEven(r.career.money->salary * 0.5 + FreshDraw(r) * 3));

    FinanceWeek week(r);
    // Only the first row matching both x and its condition applies. If none does, no text is set
    // and no money moves.
    for (const auto& row : kFinanceNewsTable) {
        if (row.x != x || !week.holds(row.when)) continue;
        double d = row.d;
        switch (row.amount) {
        case Amount::Sponsor: d = a; break;
        // For example, a bank of 10003 gives floor(2500.75) = 2500, so d = -2500.
        case Amount::QuarterLoss: d = -std::floor(r.career.money->bank / 4); break;
        // draw × 5 + 1 lies in 1..6 before rounding. For example, 0.7 gives 4.5, which rounds
        // half-even to 4, so d = 4000.
        case Amount::SmallGain: d = 1000.0 * static_cast<double>(roundHalfEven(FreshDraw(r) * 5 + 1)); break;
        case Amount::LargeGain: d = 1000.0 * static_cast<double>(roundHalfEven(FreshDraw(r) * 5 + 4)); break;
        default: break;
        }
        std::string text = row.before;
        // The amount is cast to whole euros for the text; rows that do not name an amount show
        // only `before`.
        if (row.namesAmount) text += platform::amountText(static_cast<long long>(d)) + row.after;
        News(r.career).finance = text;
        // Rows with zero satisfaction never touch the wife, nor play a sound.
        const bool partner = row.satisfaction != 0;
        // Rows marked partnerFirst change only her satisfaction here, before the money; the sound
        // and the mood wait until after the booking.
        if (partner && row.partnerFirst) PartnerEffect(r, row.satisfaction, row.sound, true, false);
        switch (row.amount) {
        case Amount::None: break;
        case Amount::Sponsor:
        // Sponsor and FixedWhole amounts land on bank and fortune rounded down to whole euros. The
        // others keep any decimals.
        case Amount::FixedWhole: BookCashOnWholeEuros(r.career, d); break;
        default: BookCash(r.career, d); break;
        }
        // partnerFirst rows skip the satisfaction change here, since it is already done. All other
        // partner rows change it here, then play the sound and set the mood.
        if (partner) PartnerEffect(r, row.satisfaction, row.sound, !row.partnerFirst, true);
        // At most one item of finance news per week.
        return;
    }
}

}  // namespace quindaro
