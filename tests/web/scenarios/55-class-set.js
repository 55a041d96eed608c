// Class sets as a teacher hands them out: the questions together, then the answers, or
// one kind alone; the field that says how many puzzles, and what it refuses.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { message, pdfInfo, pdfText } = require('../helpers');

const squeeze = (s) => s.replace(/\s+/g, '');
const fieldValue = (page, id) => page.$eval('#' + id, (e) => e.value);
const pageCount = (file) => Number(/^Pages:\s+(\d+)$/m.exec(pdfInfo(file))[1]);

module.exports = [{
  name: 'class set: questions alone, then answers alone: the same puzzles and numbers, the answers marked',
  async run({ engine, scratch }) {
    const fragment = 'kind=hiragana&cols=15&rows=15&number=3&seed=5&copies=3&words=りんご,みかん,ぶどう';
    const questions = path.join(scratch, 'questions.pdf');
    const afterQuestions = await engine.print(fragment, () => { document.getElementById('sheets').value = 'questions'; }, questions);
    assert.equal(pageCount(questions), 3);
    assert.equal(afterQuestions.number, '3', 'questions alone leave the number for their answers');

    const answers = path.join(scratch, 'answers.pdf');
    const afterAnswers = await engine.print(fragment, () => { document.getElementById('sheets').value = 'answers'; }, answers);
    assert.equal(pageCount(answers), 3);
    assert.equal(afterAnswers.number, '6');

    const grids = new Set();
    for (let k = 0; k < 3; ++k) {
      const question = squeeze(pdfText(questions, k + 1));
      const answer = squeeze(pdfText(answers, k + 1));
      const numbered = '問題No.' + (3 + k);
      assert.ok(question.includes(numbered) && !question.includes('解答'), question);
      assert.equal(answer, question.replace(numbered, numbered + '解答'), 'answer ' + (k + 1) + ' answers question ' + (k + 1));
      grids.add(question);
    }
    assert.equal(grids.size, 3, 'three different puzzles');
  },
}, {
  name: 'class set: the number of puzzles says what it does, and a value it cannot take is said in Japanese',
  async run({ open }) {
    const page = await open('kind=upper&seed=5&copies=41&words=CAT');
    assert.equal(await page.$eval('#copies', (e) => e.closest('label').textContent.trim()), '問題の数（ちがう問題）');
    assert.equal(await fieldValue(page, 'copies'), '41', 'a link\'s value is shown as it came');
    for (const value of ['41', '0', '-3', 'abc', '2.5', '']) {
      await page.$eval('#copies', (e, v) => { e.value = v; }, value);
      await page.click('#print');
      assert.equal(await message(page), '問題の数（ちがう問題）には1から40までの整数を入れて下さい。' +
        (value === '' ? '' : '「' + value + '」は使えません'), value);
      assert.equal(await page.$eval('#printPages', (e) => e.childElementCount), 0, value + ': nothing to print');
      assert.equal(await fieldValue(page, 'copies'), value, 'the field keeps what was typed');
      assert.equal(await fieldValue(page, 'number'), '1');
    }
    // Said as soon as the field is left, and gone once the value is one it takes; another
    // message stays.
    await page.$eval('#copies', (e) => { e.value = ''; });
    await page.type('#copies', '50');
    await page.click('#words');
    assert.match(await message(page), /「50」は使えません$/);
    await page.$eval('#copies', (e) => { e.value = ''; });
    await page.type('#copies', '40');
    await page.click('#words');
    assert.equal(await message(page), '');
    await page.$eval('#number', (e) => { e.value = 'x'; });
    await page.click('#print');
    await page.$eval('#copies', (e) => { e.value = ''; });
    await page.type('#copies', '2');
    await page.click('#words');
    assert.equal(await message(page), "'x' は整数ではありません");
    await page.close();
  },
}, {
  name: 'class set: forty puzzles print as 80 pages in a PDF under 4 MB',
  async run({ engine, scratch }, t) {
    const file = path.join(scratch, 'forty.pdf');
    await engine.print('kind=hiragana&cols=15&rows=15&seed=5&copies=40&words=りんご,みかん,ぶどう,いちご,めろん,すいか', () => {}, file);
    assert.equal(pageCount(file), 80);
    const size = fs.statSync(file).size;
    t.diagnostic(engine.name + ': forty puzzles, ' + size + ' bytes');
    assert.ok(size < 4 * 1024 * 1024, size + ' bytes');
  },
}];
