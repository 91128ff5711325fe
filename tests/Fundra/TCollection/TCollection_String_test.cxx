/*
 * Checks the string classes against literal expected results, covering byte strings first, then
 * 16-bit strings, then strings held by handle. Tables of cases run through a single loop where
 * many inputs share one check, and direct expectations trace longer sequences of edits. Positions
 * count from 1 throughout, and calls with bad arguments go through one helper that reports whether
 * the expected exception type was raised. Tests share no state, but within a test the edits build
 * on one another, so their order matters.
 */
#include <Standard_NullObject.hxx>
#include <Standard_NumericError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// True only if the call throws Exception or a type derived from it. Returning normally and
// throwing something else both give false, so a failed expectation does not tell the two apart.
template <class Exception> bool raises(const std::function<void()>& theCall)
{
  try
  {
    theCall();
  }
  catch (const Exception&)
  {
    return true;
  }
  catch (...)
  {
    // Swallowing other exceptions lets the calling test report a plain failure and go on with its
    // remaining checks.
    return false;
  }
  return false;
}
} // namespace

// The text form of numbers is the one every dump relies on: the shortest
// "%g" form that reads back exactly.
TEST(TCollectionAsciiString, TextFormOfNumbers)
{
  struct Case
  {
    double      myValue;
    const char* myText;
  };
  const Case aCases[] = {
    {1.0, "1"},
    {-2.5, "-2.5"},
    {0.1, "0.1"},
    {0.0254, "0.0254"},
    {0.0001, "0.0001"},
    {1.0e-7, "1e-07"},
    {2.0e100, "2e+100"},
    {123456789.0, "123456789"},
    {1.0e16, "1e+16"},
    {0.0, "0"},
    // 1/3 needs 16 digits, 0.1 + 0.2 all 17, to read back exactly.
    {1.0 / 3.0, "0.3333333333333333"},
    {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const Case& aCase : aCases)
    EXPECT_STREQ(TCollection_AsciiString(aCase.myValue).ToCString(), aCase.myText) << aCase.myText;

  // INT_MIN has no positive counterpart in int, so a conversion that negates first and prints the
  // digits afterwards would overflow here.
  EXPECT_STREQ(TCollection_AsciiString(INT_MIN).ToCString(), "-2147483648");
  EXPECT_STREQ(TCollection_AsciiString(42).ToCString(), "42");
  // HUGE_VAL is infinity in IEEE arithmetic, so this pins the text of a value that has no digits
  // at all.
  EXPECT_STREQ(TCollection_AsciiString(HUGE_VAL).ToCString(), "inf");

  // Whatever the value, the text reads back to the same double.
  for (const double aValue : {M_PI, -M_E * 1e-300, 6.02214076e23, 4.9e-324, 1.7976931348623157e308})
    EXPECT_EQ(TCollection_AsciiString(aValue).RealValue(), aValue);
}

// The two kinds of query differ: IsIntegerValue and IsRealValue judge the whole text, while
// IntegerValue and RealValue read as much of its head as forms a number. So "12H" is neither an
// integer nor a real, yet reads as 12, and "1e" reads as 1 because the exponent has no digits.
// Blanks around the number are accepted, and D serves as an exponent letter like E, so "2.5D2" is
// 250.
TEST(TCollectionAsciiString, ConversionToNumbers)
{
  struct Case
  {
    const char* myText;
    bool        myIsInteger;
    bool        myIsReal;
    double      myReal; // read from the head of the text; NaN: none
  };
  // NaN can mark the rows that must raise because no row expects it as a result. It compares
  // unequal even to itself, so the loop has to detect it with isnan.
  const double aNone = std::nan("");
  const Case   aCases[] = {
    {"12", true, true, 12.0},
    {" -7 ", true, true, -7.0},
    {"+3", true, true, 3.0},
    {"-2147483648", true, true, -2147483648.0},
    {"2147483648", false, true, 2147483648.0}, // beyond a 32-bit integer
    {"12H", false, false, 12.0},
    {"1.5", false, true, 1.5},
    {"1.5e3", false, true, 1500.0},
    {"2.5D2", false, true, 250.0},
    {"-.5", false, true, -0.5},
    {"5.", false, true, 5.0},
    {"991231.235959", false, true, 991231.235959},
    {"1e", false, false, 1.0},
    {"1e-400", false, true, 0.0}, // below the smallest double
    {"1e400", false, false, aNone}, // beyond the largest double
    {"", false, false, aNone},
    {"e5", false, false, aNone},
    {".", false, false, aNone},
    {"abc", false, false, aNone},
    {"1 2", false, false, 1.0},
  };
  for (const Case& aCase : aCases)
  {
    const TCollection_AsciiString aText(aCase.myText);
    EXPECT_EQ(aText.IsIntegerValue(), aCase.myIsInteger) << '"' << aCase.myText << '"';
    EXPECT_EQ(aText.IsRealValue(), aCase.myIsReal) << '"' << aCase.myText << '"';
    if (std::isnan(aCase.myReal))
      EXPECT_TRUE(raises<Standard_NumericError>([&] { aText.RealValue(); })) << aCase.myText;
    else
      EXPECT_EQ(aText.RealValue(), aCase.myReal) << aCase.myText;
  }
  EXPECT_EQ(TCollection_AsciiString("12H").IntegerValue(), 12);
  // Leading blanks are skipped, the sign is taken, and reading stops at the first character that
  // is not a digit.
  EXPECT_EQ(TCollection_AsciiString("  -45xyz").IntegerValue(), -45);
  EXPECT_TRUE(raises<Standard_NumericError>([] { TCollection_AsciiString("x1").IntegerValue(); }));
  // Digits alone are not enough: 9999999999 exceeds 2147483647, and the value is refused, not
  // clamped or wrapped.
  EXPECT_TRUE(raises<Standard_NumericError>([] { TCollection_AsciiString("9999999999").IntegerValue(); }));
  EXPECT_TRUE(raises<Standard_NumericError>([] { TCollection_AsciiString("").IntegerValue(); }));
}

TEST(TCollectionAsciiString, SearchAndLocation)
{
  // By position, 'a' stands at 1, 4 and 7, 'b' at 2, 5 and 8, 'c' at 3 and 6, in a text of length
  // 8. The results below follow from this.
  const TCollection_AsciiString aText("abcabcab");
  EXPECT_EQ(aText.Search("bc"), 2);
  // The search runs backwards, but the position returned still counts from the start of the text.
  EXPECT_EQ(aText.SearchFromEnd("bc"), 5);
  EXPECT_EQ(aText.Search("ab"), 1);
  EXPECT_EQ(aText.SearchFromEnd("ab"), 7);
  EXPECT_EQ(aText.Search("abcabcab"), 1);
  EXPECT_EQ(aText.Search("abcabcabc"), -1);
  EXPECT_EQ(aText.Search("x"), -1);
  EXPECT_EQ(aText.SearchFromEnd("x"), -1);
  // An empty text is never found, not even at position 1.
  EXPECT_EQ(aText.Search(""), -1);
  EXPECT_EQ(TCollection_AsciiString().Search("a"), -1);

  // Location looks only inside the range, the found text included.
  EXPECT_EQ(aText.Location(TCollection_AsciiString("bc"), 3, 8), 5);
  // Location answers 0 when nothing is found, unlike Search, which answers -1.
  EXPECT_EQ(aText.Location(TCollection_AsciiString("bc"), 3, 5), 0); // "bc" at 5 ends at 6
  EXPECT_EQ(aText.Location(TCollection_AsciiString("bc"), 3, 6), 5);
  // The first argument picks the occurrence within the range: the second 'a' in 1 to 8 is at 4.
  EXPECT_EQ(aText.Location(2, 'a', 1, 8), 4);
  EXPECT_EQ(aText.Location(3, 'a', 1, 8), 7);
  EXPECT_EQ(aText.Location(3, 'a', 1, 6), 0);
  // Occurrences are counted from the start of the range, so the 'c' at 3 is skipped, but the
  // result is a position in the whole text.
  EXPECT_EQ(aText.Location(1, 'c', 4, 8), 6);
  // Four refusals: a start below 1, an end past the length of 8, a start after the end, and an
  // occurrence number of 0.
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText.Location(TCollection_AsciiString("a"), 0, 3); }));
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText.Location(TCollection_AsciiString("a"), 2, 9); }));
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText.Location(1, 'a', 5, 4); }));
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText.Location(0, 'a', 1, 8); }));
}

// The separators form a set of single characters, not one dividing text. Asking for a token past
// the last one gives an empty string, whereas a token number below 1 raises.
TEST(TCollectionAsciiString, Tokens)
{
  struct Case
  {
    const char* myText;
    const char* mySeparators;
    int         myWhich;
    const char* myToken;
  };
  const Case aCases[] = {
    {"  alpha  beta\tgamma ", " \t", 1, "alpha"},
    {"  alpha  beta\tgamma ", " \t", 2, "beta"},
    {"  alpha  beta\tgamma ", " \t", 3, "gamma"},
    {"  alpha  beta\tgamma ", " \t", 4, ""},
    {"a,b;;c", ",;", 3, "c"},      // consecutive separators make no empty token
    {"a,b;;c", " ", 1, "a,b;;c"},  // no separator in the text: one token
    {"", " ", 1, ""},
    {",,,", ",", 1, ""},
  };
  for (const Case& aCase : aCases)
    EXPECT_STREQ(TCollection_AsciiString(aCase.myText).Token(aCase.mySeparators, aCase.myWhich).ToCString(),
                 aCase.myToken)
      << aCase.myText << " #" << aCase.myWhich;
  // Called without arguments, Token splits at blanks and returns the first token.
  EXPECT_STREQ(TCollection_AsciiString("x y").Token().ToCString(), "x");
  EXPECT_TRUE(raises<Standard_OutOfRange>([] { TCollection_AsciiString("x y").Token(" ", 0); }));
}

// Ranges include both ends, so SubString(11, 11) is one character. An insertion may go one place
// past the end, where it appends.
TEST(TCollectionAsciiString, EditingAndRanges)
{
  const TCollection_AsciiString aText("Hello world");
  EXPECT_STREQ(aText.SubString(1, 5).ToCString(), "Hello");
  EXPECT_STREQ(aText.SubString(7, 11).ToCString(), "world");
  EXPECT_STREQ(aText.SubString(11, 11).ToCString(), "d");
  // A last position exactly one below the first means an empty range. A wider gap, such as 5 to 3
  // further down, is refused.
  EXPECT_STREQ(aText.SubString(4, 3).ToCString(), ""); // empty range just before 4

  // Inserting at 3 in a text of length 2 appends, giving "Why not", and inserting at 1 puts the
  // bracket in front.
  TCollection_AsciiString anEdit("Wh");
  anEdit.Insert(3, "y not");
  anEdit.Insert(1, '[');
  anEdit.Insert(anEdit.Length() + 1, ']');
  EXPECT_STREQ(anEdit.ToCString(), "[Why not]");
  // Positions 5 to 8 hold the blank and "not", so the closing bracket moves up to 5.
  anEdit.Remove(5, 4);
  EXPECT_STREQ(anEdit.ToCString(), "[Why]");
  // Without a count Remove takes one character, leaving "Why]", which Trunc then cuts to its first
  // three.
  anEdit.Remove(1);
  anEdit.Trunc(3);
  EXPECT_STREQ(anEdit.ToCString(), "Why");
  anEdit.SetValue(1, 'w');
  EXPECT_EQ(anEdit.Value(1), 'w');
  EXPECT_EQ(anEdit.Value(3), 'y');

  // Edits need a string that is not const, and aText stays as the reference that the copy is
  // compared with after the refusals.
  TCollection_AsciiString aCopy(aText);
  // The text has 11 characters, so 12 is the first bad position for reading, but 13 the first for
  // inserting. Remove(11, 2) starts inside the text and would run past its end. The lambdas
  // capture by reference, so both strings must outlive the loop that calls them.
  const std::vector<std::function<void()>> anOutOfRange = {
    [&] { aText.Value(0); },
    [&] { aText.Value(12); },
    [&] { aCopy.SetValue(12, 'x'); },
    [&] { aText.SubString(0, 3); },
    [&] { aText.SubString(3, 12); },
    [&] { aText.SubString(5, 3); },
    [&] { aCopy.Insert(0, "x"); },
    [&] { aCopy.Insert(13, "x"); },
    [&] { aCopy.Remove(0); },
    [&] { aCopy.Remove(11, 2); },
    [&] { aCopy.Remove(1, -1); },
    [&] { aCopy.Trunc(12); },
    [&] { aCopy.Trunc(-1); },
  };
  for (std::size_t i = 0; i < anOutOfRange.size(); ++i)
    EXPECT_TRUE(raises<Standard_OutOfRange>(anOutOfRange[i])) << "case " << i;
  EXPECT_TRUE(aCopy.IsEqual(aText)); // refused edits change nothing

  // LeftAdjust strips only the front and RightAdjust only the back, and tabs and newlines count as
  // blanks for them.
  TCollection_AsciiString aPadded(" \t Mixed Case 1 \n");
  aPadded.LeftAdjust();
  EXPECT_STREQ(aPadded.ToCString(), "Mixed Case 1 \n");
  aPadded.RightAdjust();
  EXPECT_STREQ(aPadded.ToCString(), "Mixed Case 1");
  aPadded.UpperCase();
  EXPECT_STREQ(aPadded.ToCString(), "MIXED CASE 1");
  aPadded.LowerCase();
  EXPECT_STREQ(aPadded.ToCString(), "mixed case 1");
  TCollection_AsciiString aBlank("   ");
  aBlank.LeftAdjust();
  EXPECT_TRUE(aBlank.IsEmpty());
}

TEST(TCollectionAsciiString, ConcatenationAndComparison)
{
  TCollection_AsciiString aLabel("Add ");
  aLabel.AssignCat(3);
  aLabel += " Lines";
  aLabel.AssignCat(' ');
  aLabel.AssignCat(0.5);
  EXPECT_STREQ(aLabel.ToCString(), "Add 3 Lines 0.5");
  // The pieces add up as 4 + 1 + 6 + 1 + 3 = 15.
  EXPECT_EQ(aLabel.Length(), 15);
  EXPECT_STREQ(("<" + TCollection_AsciiString("a") + ">" + 'b').ToCString(), "<a>b");
  EXPECT_STREQ(TCollection_AsciiString("x").Cat(7).ToCString(), "x7");
  // A number after + is appended as its text, like Cat; a character as itself.
  EXPECT_STREQ((TCollection_AsciiString("line ") + 12 + " : " + 'c').ToCString(), "line 12 : c");
  EXPECT_STREQ((TCollection_AsciiString("r=") + 0.5).ToCString(), "r=0.5");
  TCollection_AsciiString aSelf("ab");
  // Source and destination are the same object, so growing the buffer must not lose or overwrite
  // characters still to be copied.
  aSelf.AssignCat(aSelf);
  EXPECT_STREQ(aSelf.ToCString(), "abab");

  const TCollection_AsciiString anA("abc"), aB("abd"), aShort("ab");
  EXPECT_TRUE(anA.IsLess(aB));
  // A text that is the beginning of another sorts before it.
  EXPECT_TRUE(aShort.IsLess(anA));
  EXPECT_TRUE(aB.IsGreater(anA));
  EXPECT_TRUE(anA.IsDifferent(aB));
  EXPECT_TRUE(anA == "abc");
  EXPECT_TRUE(anA != aB);
  // The flag says whether case counts: false ignores it, true requires it to match.
  EXPECT_TRUE(anA.IsSameString(TCollection_AsciiString("ABC"), false));
  EXPECT_FALSE(anA.IsSameString(TCollection_AsciiString("ABC"), true));
  // Bytes compare as unsigned: a character above 127 sorts after ASCII.
  EXPECT_TRUE(TCollection_AsciiString("z").IsLess(TCollection_AsciiString("\xC3\xA9")));

  // The cast selects the constructor from a C string, where a null pointer gives an empty text.
  EXPECT_TRUE(TCollection_AsciiString(static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_EQ(anA.HashCode(101), TCollection_AsciiString("abc").HashCode(101));
  for (const char* aText : {"", "a", "IGES_1001", "a much longer key with blanks"})
  {
    // Hash codes run from 1 to the given upper bound inclusive, not from 0, and this holds for the
    // empty text too.
    const int aCode = TCollection_AsciiString(aText).HashCode(7);
    EXPECT_GE(aCode, 1);
    EXPECT_LE(aCode, 7);
  }
  std::ostringstream aStream;
  aStream << anA;
  // Print and the stream operator write the same bare characters, with no quotes or line end, so
  // the two outputs join directly.
  anA.Print(aStream);
  EXPECT_EQ(aStream.str(), "abcabc");
}

TEST(TCollectionExtendedString, Utf8ConversionsBothWays)
{
  // "é" is U+00E9 (2 bytes), "€" U+20AC (3 bytes), the G clef U+1D11E (4 bytes,
  // a surrogate pair in UTF-16).
  const char* const                aUtf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E" "z";
  const TCollection_ExtendedString anExt(aUtf8);
  // Length counts 16-bit units, not characters: 1 + 1 + 1 + 2 + 1 = 6. A wrong length stops the
  // test here, before the reads by position.
  ASSERT_EQ(anExt.Length(), 6);
  EXPECT_EQ(anExt.Value(1), u'a');
  EXPECT_EQ(anExt.Value(2), 0x00E9);
  EXPECT_EQ(anExt.Value(3), 0x20AC);
  // 0x1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, added to 0xD800 give 0xD834, and its
  // lower ten, 0x11E, added to 0xDC00 give 0xDD1E.
  EXPECT_EQ(anExt.Value(4), 0xD834);
  EXPECT_EQ(anExt.Value(5), 0xDD1E);
  EXPECT_FALSE(anExt.IsAscii());
  EXPECT_STREQ(TCollection_AsciiString(anExt).ToCString(), aUtf8);
  // With a replacement character, each non-ASCII character becomes one '?'. The surrogate pair
  // counts once, so four units give three marks.
  EXPECT_STREQ(TCollection_AsciiString(anExt, '?').ToCString(), "a???z");
  std::ostringstream aStream;
  aStream << anExt;
  EXPECT_EQ(aStream.str(), aUtf8);

  // A byte that cannot start UTF-8, and a truncated sequence, give U+FFFD.
  const TCollection_ExtendedString aBad("x\xFFy\xE2\x82");
  // The two bytes of the cut sequence account for two units, not one: 'x', the bad byte, 'y', then
  // those two.
  ASSERT_EQ(aBad.Length(), 5);
  EXPECT_EQ(aBad.Value(2), 0xFFFD);
  EXPECT_EQ(aBad.Value(3), u'y');

  EXPECT_TRUE(TCollection_ExtendedString(0.25) == TCollection_ExtendedString("0.25"));
  EXPECT_TRUE(TCollection_ExtendedString(-12) == TCollection_ExtendedString("-12"));
  EXPECT_TRUE(TCollection_ExtendedString(TCollection_AsciiString("abc")).IsAscii());
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { anExt.Value(7); }));
}

TEST(TCollectionExtendedString, Editing)
{
  TCollection_ExtendedString aText("one %s three");
  EXPECT_EQ(aText.Search(TCollection_ExtendedString("%s")), 5);
  // The last 'e' is at 12, the final character; the one before it is at 11.
  EXPECT_EQ(aText.SearchFromEnd(TCollection_ExtendedString("e")), 12);
  // Removing "%s" leaves two blanks side by side at 4 and 5, and inserting at 5 puts "two" between
  // them.
  aText.Remove(5, 2);
  aText.Insert(5, TCollection_ExtendedString("two"));
  EXPECT_TRUE(aText == TCollection_ExtendedString("one two three"));
  aText.Trunc(3);
  aText += TCollection_ExtendedString("!");
  EXPECT_TRUE(aText == TCollection_ExtendedString("one!"));
  EXPECT_TRUE(TCollection_ExtendedString("a") < TCollection_ExtendedString("b"));
  EXPECT_EQ(aText.HashCode(13), TCollection_ExtendedString("one!").HashCode(13));
  // The text is now "one!", of length 4, so 5 would still append and 6 is refused. Likewise,
  // removing two characters from 4 would need a fifth.
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText.Insert(6, TCollection_ExtendedString("x")); }));
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText.Remove(4, 2); }));
}

TEST(TCollectionHAsciiString, SharedStringOperations)
{
  Handle(TCollection_HAsciiString) aText = new TCollection_HAsciiString("5HHello, world");
  EXPECT_EQ(aText->Length(), 14);
  EXPECT_EQ(aText->Value(2), 'H');
  EXPECT_EQ(aText->Search("H"), 2);
  // The 'o' of "Hello" at 7 lies before the range, so the one in "world" at 11 is found.
  EXPECT_EQ(aText->Location(new TCollection_HAsciiString("o"), 8, 14), 11);

  // The count before the first "H" is an integer: the Hollerith marker.
  Handle(TCollection_HAsciiString) aCount = aText->SubString(1, aText->Search("H") - 1);
  // Search returns the first "H", at 2, although another follows at 3, so the part before it is
  // just "5".
  EXPECT_TRUE(aCount->IsIntegerValue());
  EXPECT_EQ(aCount->IntegerValue(), 5);
  EXPECT_STREQ(aText->SubString(3, aText->Length())->ToCString(), "Hello, world");
  // Comma and blank both separate, and together they make a single gap, so the first token is
  // "5HHello" and the second "world".
  EXPECT_STREQ(aText->Token(", ", 2)->ToCString(), "world");

  // A copy made from a handle is a new string.
  Handle(TCollection_HAsciiString) aCopy = new TCollection_HAsciiString(aText);
  aCopy->Insert(1, "[");
  aCopy->AssignCat("]");
  EXPECT_STREQ(aCopy->ToCString(), "[5HHello, world]");
  EXPECT_STREQ(aText->ToCString(), "5HHello, world");
  EXPECT_TRUE(aText->IsSameString(new TCollection_HAsciiString("5hhello, WORLD"), false));
  // The texts differ, so exactly one of them must sort before the other, whichever it is.
  EXPECT_TRUE(aText->IsLess(aCopy) != aCopy->IsLess(aText));
  EXPECT_TRUE(raises<Standard_NullObject>(
    [] { Handle(TCollection_HAsciiString) aCopyOfNull = new TCollection_HAsciiString(Handle(TCollection_HAsciiString)()); }));

  // Numbers as texts, and the one-character text.
  EXPECT_STREQ(Handle(TCollection_HAsciiString)(new TCollection_HAsciiString(12))->ToCString(), "12");
  // Wrapping the new object in a handle frees it at the end of the statement, and keeps the
  // characters valid while they are compared.
  EXPECT_STREQ(Handle(TCollection_HAsciiString)(new TCollection_HAsciiString(0.001))->ToCString(), "0.001");
  EXPECT_STREQ(Handle(TCollection_HAsciiString)(new TCollection_HAsciiString(','))->ToCString(), ",");
  EXPECT_TRUE(Handle(TCollection_HAsciiString)(new TCollection_HAsciiString("20001231.235959"))->IsRealValue());
  EXPECT_TRUE(raises<Standard_OutOfRange>([&] { aText->Value(15); }));

  // Run-time type: taken back from a transient handle.
  Handle(Standard_Transient) anItem = aText;
  // The comparison is between handles, so the cast must give back the very same object, not an
  // equal copy.
  EXPECT_EQ(Handle(TCollection_HAsciiString)::DownCast(anItem), aText);
  EXPECT_STREQ(anItem->DynamicType()->Name(), "TCollection_HAsciiString");
  // IsKind also accepts base classes, while DynamicType names the actual class of the object.
  EXPECT_TRUE(anItem->IsKind(STANDARD_TYPE(MMgt_TShared)));
}
