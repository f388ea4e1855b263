// Writes the generated part of assets/CREDITS.md: one line per picture and
// sound with its sources and licence. Text outside the markers is kept.
// usage: node credits.js <assets dir>
'use strict';
const fs = require('fs');
const path = require('path');

const dir = process.argv[2];
const file = path.join(dir, 'CREDITS.md');
const BEGIN = '<!-- BEGIN generated -->';
const END = '<!-- END generated -->';

const OWN = 'drawn for Quindaro by tools/make-assets.sh, GPL-3.0-or-later';
const BALL = 'ball from Fluent Emoji (Microsoft), MIT';
const FLAGS = 'flags from flag-icons (Panayiotis Lipiridis), MIT';
const GI = (names) => `icons ${names} from game-icons.net (Lorc, Delapouite and contributors), CC BY 3.0`;
const TUX = (what) => `${what} from the Debian package tuxfootball 0.3.1-7 (Jason Wood, Christoph Brill), GPL-2+`;
const ETW = (what) => `${what} from the Debian package etw-data 3.6+svn162-6 (Gabriele Greco), GPL-2+`;
const SYN = 'synthesised with sox for Quindaro, GPL-3.0-or-later';

const NAV_ICONS = 'cog, histogram, podium-winner, family-house, newspaper, microphone, flying-flag, checklist, whistle, soccer-ball';

const pictures = {
    'start.png': `splash picture; ${OWN}; ${BALL}`,
    'start_logo.png': `crest of the game; ${OWN}; ${BALL}`,
    'form17.png': `message box background; ${OWN}`,
    'form17_1.png': `player looking down, red card raised; ${OWN}`,
    'form17_2.png': `player protesting, red card raised; ${OWN}`,
    'form17_3.png': `player looking down, yellow card raised; ${OWN}`,
    'form17_4.png': `two players seen from behind; ${OWN}`,
    'form17_5.png': `a sliding tackle; ${OWN}; ${BALL}`,
    'form17_6.png': `ball covered with national flags; ${OWN}; ${FLAGS}`,
    'form17_7.png': `man in a suit looking into an empty wallet; ${OWN}`,
    'form17_8.png': `three players with balls; ${OWN}; ${BALL}`,
    'form17_9.png': `one player; ${OWN}; ${BALL}`,
    'formstart.png': `career set-up background with the nation and league flags; ${OWN}; ${FLAGS}; ${GI('soccer-kick')}; ${BALL}`,
    'form10.png': `main window background; ${OWN}; ${GI('cog, histogram, podium-winner, family-house, newspaper, microphone, flying-flag, checklist, whistle, soccer-ball')}; ${BALL}; trophy from Fluent Emoji (Microsoft), MIT`,
    'form10_up.png': `arrow up; ${OWN}`,
    'form10_down.png': `arrow down; ${OWN}`,
    'navbar.png': `navigation bar; ${OWN}; ${GI('cog, histogram, podium-winner, family-house, newspaper, microphone, flying-flag, checklist, whistle, soccer-ball')}`,
    'form3.png': `season screen background; ${OWN}; ${GI('cog, histogram, podium-winner, family-house, newspaper, microphone, flying-flag, checklist, whistle, soccer-ball, trophy-cup')}; ${BALL}`,
    'form4.png': `career record background; ${OWN}; ${GI('cog, histogram, podium-winner, family-house, newspaper, microphone, flying-flag, checklist, whistle, soccer-ball')}; ${BALL}`,
    'form11.png': `fixture list background; ${OWN}; ${GI('calendar')}; ${BALL}`,
    'form2.png': `match screen background: stadium, scoreboard and minute bar; ${OWN}; ${BALL}`,
    'form2_nomatch.png': `match screen background for a week without a match: the scoreboard without score boxes, its message in the middle; ${OWN}; ${BALL}`,
    'form2_round.png': `match screen box of the round or matchday, at the header's right; ${OWN}`,
    'form2_status.png': `match screen panel under the line-up status; ${OWN}`,
    'form2_chance.png': `match screen panel under the chance lines; ${OWN}`,
    'form2_buttons.png': `match screen panel under the buttons; ${OWN}`,
    'form2_mood1.png': `cheerleader, both pom-poms raised; ${OWN}`,
    'form2_mood2.png': `cheerleader, hands with the pom-poms on her hips; ${OWN}`,
    'form2_mood3.png': `cheerleader, pom-poms hanging; ${OWN}`,
    'form2_mood4.png': `cheerleader sitting on the ground; ${OWN}`,
    'form2_mood5.png': `cheerleader close up, smiling behind the pom-poms; ${OWN}`,
    'form2_mood6.png': `cheerleader, high kick; ${OWN}`,
    'form2_mood7.png': `cheerleader doing the splits; ${OWN}`,
    'hz_message.png': `between-periods screen: the panel under the break's message; ${OWN}`,
    'hz.png': `between-periods background: chalk board and stopwatch; ${OWN}; stopwatch from Fluent Emoji (Microsoft), MIT; ${GI('whistle')}`,
    'form1.png': `training background: practice pitch with cones; ${OWN}; ${GI(NAV_ICONS)}; ${BALL}`,
    'form5.png': `private life background; ${OWN}; ${GI(`${NAV_ICONS}, hearts, baby-face, car-key, house, airplane, gem-necklace, pocket-watch, coins`)}; ${BALL}; house with garden, money bag and key from Fluent Emoji (Microsoft), MIT`,
    'form5_row_dark.png': `private life: the stripe under a row of the private card; ${OWN}`,
    'form5_row_light.png': `private life: the lighter stripe under a row of the private card; ${OWN}`,
    'form6.png': `career score background; ${OWN}; ${GI(`${NAV_ICONS}, laurels-trophy`)}; ${BALL}; medals from Fluent Emoji (Microsoft), MIT`,
    'form7.png': `press background: press table with microphones; ${OWN}; ${GI(NAV_ICONS)}; ${BALL}; microphone and camera from Fluent Emoji (Microsoft), MIT`,
    'erg.png': `news page background; ${OWN}; ${GI(NAV_ICONS)}; ${BALL}; rolled-up newspaper from Fluent Emoji (Microsoft), MIT`,
    'national.png': `national team background; ${OWN}; ${GI(`${NAV_ICONS}, laurel-crown`)}; ${BALL}`,
    'action.png': `chance background: the goal with its twelve zones, stands, panels, a ball on the penalty spot; ${OWN}`,
    'action_choice.png': `chance screen panel under the answers; ${OWN}`,
    'action_texts.png': `chance screen panel under the texts of the chance; ${OWN}`,
    'action_barframe.png': `chance: frame of the power bar; ${OWN}`,
    'action_bar.png': `chance: the power bar; ${OWN}`,
    'action_keeper.png': `chance: the keeper at rest; ${OWN}`,
    'action_zone01.png': `chance: the keeper catching high on the left; ${OWN}`,
    'action_zone2.png': `chance: the keeper diving low to the left; ${OWN}`,
    'action_zone34.png': `chance: the keeper reaching up left of centre; ${OWN}`,
    'action_zone5.png': `chance: the keeper catching at his feet, left; ${OWN}`,
    'action_zone67.png': `chance: the keeper reaching up right of centre; ${OWN}`,
    'action_zone8.png': `chance: the keeper catching at his feet, right; ${OWN}`,
    'action_zone9.png': `chance: the keeper flying to the top right corner; ${OWN}`,
    'action_zone10.png': `chance: the keeper stretching to the right; ${OWN}`,
    'action_zone11.png': `chance: the keeper diving low to the right; ${OWN}`,
    'action_goal.png': `chance: the ball in the net; ${OWN}`,
    'action_miss.png': `chance: the ball flying wide; ${OWN}`,
    'action_holds.png': `chance: the keeper holding the ball; ${OWN}`,
    'action_cursor.png': `chance: the pointer over the goal zones; ${OWN}`,
    'action_wall.png': `chance: the wall of a free kick, the keeper behind it; ${OWN}`,
    'action_bicycle.png': `chance: a bicycle kick under a high ball; ${OWN}`,
    'action_wing.png': `chance: a run down the wing past a sliding defender; ${OWN}`,
    'saison.png': `season break background: panels for the newspaper, training, finances and transfers beside a stadium at dusk; ${OWN}; ${BALL}; ${GI('newspaper, coins, flying-flag')}`,
    'titel.png': `season titles background: night sky, panels, three cups on pedestals; ${OWN}; ${GI('laurels-trophy, diamond-trophy, laurel-crown')}; trophy from Fluent Emoji (Microsoft), MIT`,
    'titel_up.png': `title screen: mark of a promoted club; ${OWN}`,
    'titel_down.png': `title screen: mark of a relegated club; ${OWN}`,
    'form8.png': `awards background: gala stage with curtains, spotlight, confetti and the name card; ${OWN}; ${GI('trophy-cup, laurels-trophy')}`,
    'form8_award.png': `awards: a golden ball in a laurel wreath; ${OWN}; ${GI('laurels')}; ${BALL}; glowing star from Fluent Emoji (Microsoft), MIT`,
    'uicup.png': `club cup board background: the club's column, the rows and the newspaper; ${OWN}; ${BALL}; globe from Fluent Emoji (Microsoft), MIT`,
    'uicup_training.png': `club cup board panel under the training line; ${OWN}`,
    'uicup_news.png': `club cup newspaper picture: the cup under the lights; ${OWN}; trophy and globe from Fluent Emoji (Microsoft), MIT`,
    'frmcasino.png': `casino background: roulette wheel and table; ${OWN}; ${GI('rolling-dices, poker-hand')}`,
    'tor_target.png': 'shot practice target, a white ring on green; drawn for Quindaro by tools/make-assets.sh (ImageMagick), GPL-3.0-or-later',
    'tor.png': `shot practice background: training wall with a painted goal; ${OWN}; ${GI('whistle')}; ${BALL}`,
    'depot.png': `share depot background: share cards and a price board; ${OWN}; ${GI('coins')}; chart increasing from Fluent Emoji (Microsoft), MIT`,
    'ferns.png': `TV studio background; ${OWN}; ${GI('video-camera')}; ${BALL}; studio microphone from Fluent Emoji (Microsoft), MIT`,
    'ferns_frame.png': `TV studio: the lit frame for the guest on the studio's wall; ${OWN}`,
    'ferns_journalist.png': `TV studio: the journalist, a man in a suit with a microphone on a blue ground; ${OWN}`,
    'geldpunkt.png': `paid actions background: office and press corner; ${OWN}; ${GI('light-bulb')}; newspaper, money bag, briefcase, studio microphone and telephone from Fluent Emoji (Microsoft), MIT`,
    'wm.png': `tournament board background: bracket and newspaper box; ${OWN}; ${BALL}; ${GI('trophy-cup, soccer-ball, newspaper')}`,
};
const coachMoods = ['angry', 'doubtful', 'neutral', 'pleased', 'delighted with thumbs up'];
coachMoods.forEach((m, i) => {
    pictures[`national_coach${i + 1}.png`] = `national coach, ${m}; ${OWN}` + (i === 4 ? '; sparkles from Fluent Emoji (Microsoft), MIT' : '');
});
const clubCoach = ['clutching his head', 'pleased with a clipboard', 'cheering', 'shrugging with open hands'];
clubCoach.forEach((m, i) => {
    pictures[`form1_coach${i + 1}.png`] = `club coach, ${m}; ${OWN}` + (i === 2 ? '; sparkles from Fluent Emoji (Microsoft), MIT' : '');
});
const life = [
    ['a house', 'house'], ['a row of town houses', 'houses'], ['a villa with a pool', 'house with garden, house'],
    ['a castle', 'castle'], ['a small car', 'automobile'], ['a family car', 'minibus'], ['a sports car', 'racing car'],
    ['a plane', 'airplane'], ['a baby', 'baby, baby bottle'],
    ['partner, furious', null], ['partner, angry', 'broken heart'], ['partner, annoyed', null], ['partner, calm', null],
    ['partner, smiling', null], ['partner, happy', 'red heart'], ['partner, happiest', 'red heart, sparkling heart, two hearts'],
    ['blank, one transparent pixel', null], ['a watch in a jeweller\'s window', 'watch'], ['jewels in a jeweller\'s window', 'gem stone, ring'],
];
life.forEach(([what, emoji], i) => {
    pictures[`form5_${String(i + 1).padStart(2, '0')}.png`] = `${what}; ${OWN}` + (emoji ? `; ${emoji} from Fluent Emoji (Microsoft), MIT` : '');
});
['Alemania', 'Inglaterra', 'Francia', 'España', 'Italia', 'Holanda', 'Austria', 'Suiza', 'USA', 'Argentina'].forEach((n, i) => {
    pictures[`titel_flag${i}.png`] = `title screen: flag of ${n}; ${FLAGS}`;
});
const shares = [['web', 'globe with meridians'], ['real estate', 'office building'], ['finance', 'bank'], ['cars', 'automobile']];
shares.forEach(([what, emoji], i) => {
    pictures[`depot_share${i + 1}.png`] = `share depot, the ${what} share; ${OWN}; ${emoji} from Fluent Emoji (Microsoft), MIT`;
});
const nations = ['Alemania', 'España', 'Italia', 'Francia', 'Inglaterra', null, 'Holanda', 'Austria', 'Suiza', 'Portugal', 'USA', 'Brasil', 'Argentina'];
nations.forEach((n, i) => {
    const name = `flag${String(i + 1).padStart(2, '0')}.png`;
    pictures[name] = n ? `flag of ${n}; ${FLAGS}` : `flag of the game (no nation); ${OWN}; ${BALL}`;
});

const sounds = {
    'sound2.wav': `goal: kick and crowd cheer; ${TUX('recordings kick.wav, crowdcheer.wav')}; mixed with sox`,
    'whistleshort.wav': `kick-off whistle; ${TUX('recording refwhistleshort.wav')}`,
    'klick.wav': `interface click; ${SYN}`,
    'schuss.wav': `shot; ${TUX('recording kick.wav')}`,
    'verletzt.wav': `injury: blow, cry, crowd, whistle; ${TUX('recordings kick.wav, crowdooh.wav, refwhistleshort.wav')}; ${ETW('recording ouch.wav')}; mixed with sox`,
    'musik_ein.wav': `music on: rising arpeggio; ${SYN}`,
    'musik_aus.wav': `music off: falling arpeggio; ${SYN}`,
    'cas.wav': `casino: roulette ball and bell; ${SYN}`,
    '9.wav': `the player scores: shout over the cheer; ${TUX('recordings kick.wav, crowdcheer.wav')}; voice synthesised with espeak-ng; mixed with sox`,
    '10.wav': `half time: double whistle over the stands; ${TUX('recording refwhistletwice.wav')}; ${ETW('recording fondo.wav')}; mixed with sox`,
    '11.wav': `purchase of a home: door bell; ${SYN}`,
    '12.wav': `purchase of an aeroplane: jet passing; ${SYN}`,
    '13.wav': `purchase of a car: horn; ${SYN}`,
    '14.wav': `referee's decision: long whistle; ${TUX('recording refwhistlelong.wav')}`,
    '15.wav': `angry coach: the stands boo; ${TUX('recording crowdboo.wav')}`,
    '16.wav': `botched shot: kick and disappointed crowd; ${TUX('recordings kick.wav, crowdooh.wav')}; mixed with sox`,
    'national.wav': `national team: brass fanfare with timpani; ${SYN}`,
    '18.wav': `training: whistle and kicks; ${TUX('recordings refwhistleshort.wav, kick.wav, bounce.wav')}; mixed with sox`,
    '19.wav': `press: camera shutters; ${SYN}`,
    '20.wav': `career score: bright chime run; ${SYN}`,
    '21.wav': `marriage: wedding bells; ${SYN}`,
    '22.wav': `hard foul: thud, groan, crowd; ${TUX('recordings kick.wav, crowdooh.wav')}; ${ETW('recording ouch2.wav')}; mixed with sox`,
    '23.wav': `news page: newspaper rustle; ${SYN}`,
    '24.wav': `career record: typewriter and bell; ${SYN}`,
    '25.wav': `happy wife: harp sweep; ${SYN}`,
    '26.wav': `unhappy wife: sad trombone; ${SYN}`,
    '27.wav': `season table, pleasant evening: announcer's chime; ${SYN}`,
    '28.wav': `a birth: music-box lullaby; ${SYN}`,
    '29.wav': `practice wall hit: kick, ball on target, ding; ${TUX('recording kick.wav')}; ${ETW('recording palo.wav')}; mixed with sox`,
    '30.wav': `the stands; ${ETW('recording crowd.wav')}`,
};

const all = Object.assign({}, pictures, sounds);
const present = fs.readdirSync(dir).filter((f) => /\.(png|wav)$/.test(f));
const missing = present.filter((f) => !all[f]);
const stale = Object.keys(all).filter((f) => !present.includes(f));
if (missing.length || stale.length) {
    console.error(`credits: no line for ${missing.join(', ') || '-'}; no file for ${stale.join(', ') || '-'}`);
    process.exit(1);
}

const lines = Object.keys(all).sort((a, b) => a.localeCompare(b, 'en', { numeric: true }))
    .map((f) => `- \`${f}\`: ${all[f]}`);
const block = `${BEGIN}\n## Pictures and sounds\n\n${lines.join('\n')}\n${END}`;

let text = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
if (text.includes(BEGIN) && text.includes(END)) {
    text = text.slice(0, text.indexOf(BEGIN)) + block + text.slice(text.indexOf(END) + END.length);
} else {
    const head = text || '# Credits\n\nEvery file in this folder, where it comes from and under which licence it ships.\n\n';
    text = head.replace(/\n*$/, '\n\n') + block + '\n';
}
fs.writeFileSync(file, text);
console.log(`credits: ${lines.length} lines`);
