/*
 * Checks the fixed data and small parts that puzzle generation builds on: the filler characters of
 * each kind, the default question sentence, the answers a Puzzle accepts, and the numbers of the
 * seeded random source. The character sets are compared as whole CP932 strings converted to UTF-8,
 * so a changed order fails as well as a changed character. The random tests use fixed seeds and
 * give the same result in each run. A SeededRandom moves on with each draw, so adding or
 * reordering draws in a test changes the numbers after them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generation/Fillers.h"
#include "generation/Puzzle.h"
#include "generation/RandomSource.h"
#include "platform/Cp932.h"

namespace nazorio {
namespace {

// One kind with its expected size in characters, not bytes, and its full contents in the order of
// the set.
struct FillerCase {
    KindOfCharacter kind;
    int count;
    std::string utf8;
};

TEST(FillerSets, HoldExactlyTheListedDistinctCharacters) {
    const FillerCase cases[] = {
        {UpperAlphabet, 26, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {LowerAlphabet, 26, "abcdefghijklmnopqrstuvwxyz"},
        {Hiragana, 82, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゐゑぁぃぅぇぉっゃゅょ"},
        {Katakana, 85, "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポーァィゥェォヵヶッャュョヰヱ"},
        {KyoikuKanji, 1006,
        "愛悪圧安暗案以位囲委意易異移胃衣遺医域育一印員因引飲院右宇羽雨運雲営映栄永泳英衛液益駅円園延沿演遠塩"
        "央往応横王黄億屋恩温音下化仮何価加可夏家科果歌河火花荷課貨過我画芽賀会解回快改械海灰界絵開階貝外害街"
        "各拡格確覚角閣革学楽額割活株寒刊巻完官干幹感慣漢看管簡観間関館丸岸眼岩顔願危喜器基寄希揮机旗期機帰気"
        "汽季紀規記貴起技疑義議客逆久休吸宮弓急救求泣球究級給旧牛去居挙許漁魚京供競共協境強教橋胸興郷鏡業局曲"
        "極玉勤均禁筋近金銀九句区苦具空君訓群軍郡係兄型形径敬景系経計警軽芸劇激欠決潔穴結血月件健券建憲検権犬"
        "研絹県見険験元原厳減源現言限個古呼固己庫戸故湖五午後語誤護交候光公功効厚口向后好孝工幸広康校構港皇紅"
        "耕考航行講鉱鋼降高号合刻告国穀黒骨今困根混左差査砂座再最妻才採済災祭細菜裁際在材罪財坂作昨策桜冊刷察"
        "札殺雑皿三参山散産算蚕賛酸残仕使司史四士始姉姿子市師志思指支枝止死氏私糸紙至視詞詩試誌資飼歯事似児字"
        "寺持時次治磁示耳自辞式識七失室質実舎写射捨社者謝車借尺若弱主取守手種酒首受授樹収周宗就州修拾秋終習衆"
        "週集住十従縦重宿祝縮熟出術述春準純順処初所暑署書諸助女序除傷勝商唱将小少承招昭松消焼照省章笑証象賞障"
        "上乗城場常情条状蒸植織職色食信心新森深申真神臣親身進針人仁図垂推水数寸世制勢性成政整星晴正清生盛精聖"
        "声製西誠青静税席昔石積績責赤切接折設節説雪絶舌先千宣専川戦泉浅洗染線船選銭前善然全祖素組創倉奏層想操"
        "早巣争相窓総草装走送像増臓蔵造側則息束測足速属族続卒存孫尊損村他多太打体対帯待態貸退隊代台大第題宅達"
        "谷単担探炭短誕団断暖段男談値知地池置築竹茶着中仲宙忠昼柱注虫著貯丁兆帳庁張朝潮町腸調長頂鳥直賃追痛通"
        "低停定底庭弟提程敵的笛適鉄典天展店転点伝田電徒登都努度土党冬刀島投東湯灯当等答糖統討豆頭働動同堂導童"
        "道銅得徳特毒独読届内南難二肉日乳入任認熱年念燃納能脳農波派破馬俳拝敗背肺配倍梅買売博白麦箱畑八発判半"
        "反板版犯班飯晩番否悲批比皮秘肥費非飛備美鼻必筆百俵標氷票表評病秒品貧不付夫婦富布府父負武部風副復服福"
        "腹複仏物分奮粉文聞兵平並閉陛米別変片編辺返便勉弁保歩補墓暮母包報宝放方法訪豊亡忘暴望棒貿防北牧本妹枚"
        "毎幕末万満味未密脈民務夢無名命明盟迷鳴綿面模毛木目問門夜野矢役約薬訳油輸優勇友有由遊郵夕予余預幼容曜"
        "様洋用羊葉要陽養欲浴翌来落乱卵覧利理裏里陸律率立略流留旅両料良量領力緑林臨輪類令例冷礼歴列練連路労朗"
        "老六録論和話"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string_view set = FillerSet(c.kind);
        EXPECT_EQ(FillerCount(c.kind), c.count);
        // The byte length follows from the cell width: 82 hiragana of two bytes make 164 bytes, 26
        // letters of one byte make 26.
        EXPECT_EQ(set.size(), static_cast<std::size_t>(c.count * CellBytes(c.kind)));
        std::set<std::string_view> distinct;
        for (std::size_t i = 0; i < set.size(); i += static_cast<std::size_t>(CellBytes(c.kind))) {
            distinct.insert(set.substr(i, static_cast<std::size_t>(CellBytes(c.kind))));
        }
        // A repeated character would leave the byte length right but make this set smaller than
        // the count.
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(text::Cp932ToUtf8(set), c.utf8);
    }
}

TEST(FillerSets, DoubleByteEntriesAreWholeCharacters) {
    for (KindOfCharacter kind : {Hiragana, Katakana, KyoikuKanji}) {
        const std::string_view set = FillerSet(kind);
        for (std::size_t i = 0; i < set.size(); i += 2) {
            // Looks at even offsets, where the first byte of a pair must stand. A single-byte
            // character slipped into the set would shift the pairs behind it and could bring a
            // trail byte here.
            EXPECT_TRUE(text::IsLeadByte(static_cast<unsigned char>(set[i]))) << kind << " entry " << i / 2;
        }
    }
}

// The sentence is written out as bytes; these must be the words they stand for.
TEST(DefaultQsentence1, IsTheQuestionSentenceInCodePage932) {
    EXPECT_EQ(text::Cp932ToUtf8(DefaultQsentence1()), "下のわくの中にあることばを見つけて、線でかこみましょう。");
}

// A puzzle's answers must name its own words: a record or reading past them would send
// the renderer and the command outside the word list.
TEST(Puzzle, RefusesAnswersForWordsItDoesNotHave) {
    // Builds a puzzle of two words with the given number of records. A readingWord of -2 means no
    // extra reading; -1 can't serve for that because it is itself one of the bad indexes tested.
    const auto make = [](std::size_t placements, int readingWord) {
        Puzzle::Parts parts;
        parts.words = parts.shuffledWords = {"AB", "CD"};
        parts.rows = {"AB", "CD"};
        parts.placements.assign(placements, AnswerRecord{1, 0, 2, 0});
        if (readingWord != -2) parts.extraReadings.push_back({readingWord, {1, 1, 2, 1}});
        return Puzzle(std::move(parts));
    };
    EXPECT_NO_THROW(make(2, 1));
    // Fewer records than words are accepted, here one for two words; three for two are refused
    // below.
    EXPECT_EQ(make(1, -2).Placements().size(), 1u);
    EXPECT_THROW(make(3, -2), std::invalid_argument);
    // With two words the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(make(2, 2), std::invalid_argument);
    EXPECT_THROW(make(2, -1), std::invalid_argument);
}

TEST(RandomBelow, SameSeedSameNumbersAndAlwaysInRange) {
    SeededRandom a(42), b(42), c(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const int n = 1 + i % 1006;
        const int x = a.RandomBelow(n);
        EXPECT_EQ(x, b.RandomBelow(n));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, n);
        // Equal numbers from different seeds can't be ruled out: with n = 1 both must be 0. By
        // chance about 1/1 + 1/2 + ... + 1/1000, some 7 of the 1000 draws, agree, so 900 leaves a
        // wide margin.
        differences += x != c.RandomBelow(n);
    }
    EXPECT_GT(differences, 900);
    EXPECT_THROW(a.RandomBelow(0), std::invalid_argument);
}

// xoshiro256** seeded by splitmix64, with rejection sampling; the figures were computed
// independently of this code. A change here changes every puzzle of a seed.
TEST(RandomBelow, KnownSequenceForSeed) {
    SeededRandom r(2026);
    std::vector<int> got;
    // The draws share one generator state, so the order of these limits is part of the expected
    // result. A limit of 1 can give nothing but 0.
    for (int n : {4, 4, 26, 1006, 3, 2, 100, 1}) got.push_back(r.RandomBelow(n));
    EXPECT_EQ(got, (std::vector<int>{1, 0, 0, 990, 0, 0, 72, 0}));
}

TEST(RandomBelow, SpreadsEvenlyOverSmallRanges) {
    SeededRandom r(7);
    int counts[3] = {};
    const int draws = 300000;
    // The draw is used as an index without a check, so this relies on RandomBelow(3) staying
    // within 0 to 2.
    for (int i = 0; i < draws; ++i) ++counts[r.RandomBelow(3)];
    for (int c : counts) EXPECT_NEAR(c, draws / 3, 1500);  // about 5 standard deviations
}

}  // namespace
}  // namespace nazorio
