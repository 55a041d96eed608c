// A solving link (mode=play): the link's puzzle made again from its seed, as the teacher's
// preview made it, and shown to solve; a link that makes none is said so, in the view.
import { stackFor } from '../drawing.js';
import { generationRequest, selectedIndex } from '../form.js';
import { generate } from '../preview.js';
import { fail, show } from './view.js';

// Settles once the view is drawn, with the time of that (null for a refusal).
export function startPlay(page, link) {
  const { form, state } = page;
  if (!link.wantsPuzzle) return fail('このリンクには問題が入っていません。先生にもう一度リンクをもらって下さい。');
  const request = generationRequest(page);
  const answer = link.seed ? generate(page, link.seed, request, 1) : null;
  const puzzle = answer && answer.puzzles[0];
  if (!puzzle) return fail(link.seed ? form.message.textContent : 'このリンクには問題の番号（seed）がありません。先生にもう一度リンクをもらって下さい。');
  if (puzzle.warning || puzzle.answers.length === 0) {
    return fail((puzzle.warning || '隠すことばがありません。') + '\nこのリンクの問題は解けません。先生にもう一度リンクをもらって下さい。');
  }
  state.puzzle = { seed: link.seed, request, json: puzzle };
  return show({
    puzzle,
    sentence: [form.sentence1.value, form.sentence2.value].filter((s) => s !== '').join('\n'),
    listHidden: selectedIndex('list') === 1,
    dirs: request.dirs,
    fontFamily: stackFor(form.face.value),
  });
}
