// Output helpers: the float writer, the line buffer, blanks, categories,
// entity lists, string arrays and raw contents.
#include "InterfaceTestKit.hxx"

#include <Interface_Category.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityList.hxx>
#include <Interface_FloatWriter.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <Interface_LineBuffer.hxx>
#include <Interface_MSG.hxx>
#include <Interface_ParamSet.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
// strtod rounds to the nearest double, so a text carrying enough digits comes back as the very
// value written; the exact comparisons below rest on that.
double readBack(const TCollection_AsciiString& theText)
{
  return std::strtod(theText.ToCString(), nullptr);
}
} // namespace

TEST(InterfaceFloatWriter, DefaultFormIsTheShortestTextThatReadsBack)
{
  struct Case
  {
    double      myValue;
    const char* myNine; // with 9 digits, worked out by hand
  };
  // Two rules meet here. A point is written even for whole numbers, and the exponent form takes
  // over when the decimal exponent is below -4 or no longer fits the digits: 0.0001 stays fixed
  // and 1e-5 does not, while 123456789 fills nine digits exactly and 1234567890123 is rounded to
  // 1.23456789E+12.
  const Case aTable[] = {
    {0.0, "0."},
    {-0.0, "-0."},
    {1e-300, "1.E-300"},
    {1e300, "1.E+300"},
    {0.1, "0.1"},
    {1.0 / 3.0, "0.333333333"},
    {123456789.0, "123456789."},
    {100.0, "100."},
    {-2.5, "-2.5"},
    {1e-5, "1.E-05"},
    {0.0001, "0.0001"},
    {1234567890123.0, "1.23456789E+12"},
  };
  const Interface_FloatWriter aNine(9);
  // Seventeen significant digits are enough to tell any two doubles apart, which is why this
  // writer is held to exact equality and the nine-digit one only to a tolerance.
  const Interface_FloatWriter aFull(17);
  for (const Case& aCase : aTable)
  {
    // For the two zeros the tolerance below is itself 0, so they must read back exactly even with
    // nine digits.
    const TCollection_AsciiString aText = aNine.Write(aCase.myValue);
    EXPECT_STREQ(aText.ToCString(), aCase.myNine) << aCase.myValue;
    EXPECT_NE(aText.Search("."), -1) << aText.ToCString();
    // Within nine significant digits: |read - value| <= 5e-9 |value|.
    EXPECT_LE(std::fabs(readBack(aText) - aCase.myValue), 5e-9 * std::fabs(aCase.myValue)) << aText.ToCString();

    // With 17 digits every value reads back exactly, sign of zero included.
    const TCollection_AsciiString aFullText = aFull.Write(aCase.myValue);
    EXPECT_EQ(readBack(aFullText), aCase.myValue) << aFullText.ToCString();
    // The sign needs its own check because -0.0 == 0.0 is true, so the equality above would accept
    // a lost minus.
    EXPECT_EQ(std::signbit(readBack(aFullText)), std::signbit(aCase.myValue)) << aFullText.ToCString();
    EXPECT_NE(aFullText.Search("."), -1) << aFullText.ToCString();
  }
  // Values that need all their digits.
  EXPECT_STREQ(aFull.Write(1.0 / 3.0).ToCString(), "0.3333333333333333");
  // Seventeen is a ceiling, not a fixed count. 1/3 stops after sixteen digits since that already
  // reads back, whereas this sum is not the double nearest to 0.3 and needs all seventeen.
  EXPECT_STREQ(aFull.Write(0.1 + 0.2).ToCString(), "0.30000000000000004");
  // The two ends of the positive range are checked by value, not by text: here a digit too few
  // could read back as another number, or as infinity at the upper end.
  EXPECT_EQ(readBack(aFull.Write(std::numeric_limits<double>::denorm_min())),
            std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(readBack(aFull.Write(std::numeric_limits<double>::max())), std::numeric_limits<double>::max());

  // The full text "0.333333333" has 11 characters, but only five and the closing null fit. The
  // returned length is that of the full text, so a caller detects truncation by comparing it with
  // the size of the buffer.
  char             aBuffer[6];
  const Standard_Integer aLength = aNine.Write(1.0 / 3.0, aBuffer, sizeof(aBuffer));
  EXPECT_EQ(aLength, 11);
  EXPECT_STREQ(aBuffer, "0.333");
}

TEST(InterfaceFloatWriter, FormatsRangesAndZeroSuppression)
{
  Interface_FloatWriter aWriter(9);
  aWriter.SetFormat("%E");
  // Inside the range the second format replaces the main one. The bounds apply to the magnitude
  // and the upper one is included, so -12.25 and 1000.0 are both written with %f.
  aWriter.SetFormatForRange("%f", 0.1, 1000.0);
  struct Case
  {
    double      myValue;
    const char* myText;
  };
  // With zero suppression, %E turns 12345 into 1.234500E+04 and then 1.2345E+04: zeros go from the
  // end of the mantissa, never from the exponent. 0.0 lies below the range, hence its exponent
  // form.
  for (const Case& aCase : {Case{0.5, "0.5"}, Case{-12.25, "-12.25"}, Case{1000.0, "1000."},
                            Case{12345.0, "1.2345E+04"}, Case{0.01, "1.E-02"}, Case{0.0, "0.E+00"}})
    EXPECT_STREQ(aWriter.Write(aCase.myValue).ToCString(), aCase.myText) << aCase.myValue;

  aWriter.SetZeroSuppress(Standard_False);
  EXPECT_STREQ(aWriter.Write(0.5).ToCString(), "0.500000");
  EXPECT_STREQ(aWriter.Write(12345.0).ToCString(), "1.234500E+04");
  // Each variable starts with a value other than the expected one, so the checks pass only if
  // Options really writes all four.
  Standard_Boolean aZeroSup = Standard_True, aRange = Standard_False;
  Standard_Real    aMin = 0.0, aMax = 0.0;
  aWriter.Options(aZeroSup, aRange, aMin, aMax);
  EXPECT_FALSE(aZeroSup);
  EXPECT_TRUE(aRange);
  EXPECT_DOUBLE_EQ(aMin, 0.1);
  EXPECT_DOUBLE_EQ(aMax, 1000.0);

  // A new main format with reset removes the range.
  aWriter.SetFormat("%.3f", Standard_True);
  // The reset drops the range but not the zero suppression setting, which is still off from above;
  // the three zeros therefore remain.
  EXPECT_STREQ(aWriter.Write(12345.0).ToCString(), "12345.000");
  aWriter.Options(aZeroSup, aRange, aMin, aMax);
  EXPECT_FALSE(aRange);

  // A point is always given, a width kept.
  aWriter.SetFormat("%.0f");
  // printf gives "2" for this format, without a point; the writer adds it.
  EXPECT_STREQ(aWriter.Write(2.0).ToCString(), "2.");
  aWriter.SetFormat("%g");
  // The point goes in before the exponent: "1e-05" becomes "1.e-05", and the lower-case e of the
  // format is kept.
  EXPECT_STREQ(aWriter.Write(1e-5).ToCString(), "1.e-05");
  aWriter.SetFormat("%8.2f");
  aWriter.SetZeroSuppress(Standard_True);
  // The format pads to "    1.50". Suppression then removes the last zero but leaves the leading
  // blanks, so the result is one character shorter than the requested width.
  EXPECT_STREQ(aWriter.Write(1.5).ToCString(), "    1.5");

  // Formats that do not print exactly one real are refused: default form.
  for (const char* aBad : {"%s", "%d", "%f%f", "value", "%.5000f", "%n"})
  {
    // Passing one double to %s, %d, %n or %f%f would be undefined behaviour, so the format has to
    // be judged before it reaches printf. "%.5000f" does print a single real, yet its precision is
    // refused as well.
    EXPECT_FALSE(Interface_FloatWriter::IsValidFormat(aBad)) << aBad;
    aWriter.SetFormat(aBad);
    // A refused format does not leave the former one in place. On the first pass "%8.2f" was
    // active, and it too gives way to the empty main format, which stands for the default form.
    EXPECT_STREQ(aWriter.MainFormat(), "") << aBad;
    EXPECT_STREQ(aWriter.Write(0.1).ToCString(), "0.1") << aBad;
  }
  // Flags, width and precision are accepted, and "%%" is a literal percent sign that does not
  // count as a second conversion.
  EXPECT_TRUE(Interface_FloatWriter::IsValidFormat("%-+12.5E%%"));
}

// The static form takes all its settings as arguments: value, zero suppression, the two bounds of
// the range, the main format and the format used within the range.
TEST(InterfaceFloatWriter, ConvertAsTheGlobalSectionUsesIt)
{
  EXPECT_STREQ(Interface_FloatWriter::Convert(1.0, Standard_True, 0.0, 0.0, "%f", "%f").ToCString(), "1.");
  EXPECT_STREQ(Interface_FloatWriter::Convert(0.01, Standard_True, 0.0, 0.0, "%f", "%f").ToCString(), "0.01");
  EXPECT_STREQ(Interface_FloatWriter::Convert(0.0001, Standard_True, 0.0, 0.0, "%g", "%g").ToCString(), "0.0001");
  EXPECT_STREQ(Interface_FloatWriter::Convert(25.4, Standard_False, 0.0, 0.0, "%f", "%f").ToCString(), "25.400000");
  // The interval [rmin/2, 2 rmax] of a float-format label.
  EXPECT_STREQ(Interface_FloatWriter::Convert(0.1, Standard_True, 0.05, 2000.0, "%f", "%f").ToCString(), "0.1");
  // 1000 lies between 0.05 and 2000, so the last format wins; the main %E would have given an
  // exponent form instead of "1000.".
  EXPECT_STREQ(Interface_FloatWriter::Convert(1000.0, Standard_True, 0.05, 2000.0, "%E", "%f").ToCString(), "1000.");
}

TEST(InterfaceLineBuffer, MaximumGuidesTheWriterAndNothingIsLost)
{
  // Two limits are at work: a capacity of 10 fixed here, and a lower maximum of 6 that the writer
  // consults through CanGet.
  Interface_LineBuffer aLine(10);
  aLine.SetMax(6);
  EXPECT_EQ(aLine.Max(), 6);
  aLine.Add("abcd");
  // Four characters are held and the maximum is 6, so two more fit and three would make 7.
  EXPECT_TRUE(aLine.CanGet(2));
  EXPECT_FALSE(aLine.CanGet(3));
  // The second argument limits how much of the text is taken: "xyz" is added and "123" is left
  // out.
  aLine.Add("xyz123", 3);
  aLine.Add(',');
  EXPECT_STREQ(aLine.Content(), "abcdxyz,");
  // Eight characters exceed the maximum of 6 and are all kept. Add neither cuts nor refuses at the
  // maximum; asking CanGet first and starting a new line is up to the caller.
  EXPECT_EQ(aLine.Length(), 8);

  TCollection_AsciiString aText("> ");
  // Move appends to the text it is given, so the "> " already there survives, and it empties the
  // line for the next use.
  aLine.Move(aText);
  EXPECT_STREQ(aText.ToCString(), "> abcdxyz,");
  EXPECT_TRUE(aLine.IsEmpty());
  aLine.Add(TCollection_AsciiString("next"));
  const Handle(TCollection_HAsciiString) aMoved = aLine.Moved();
  EXPECT_STREQ(aMoved->ToCString(), "next");
  EXPECT_TRUE(aLine.IsEmpty());
  // Zero means no separate maximum, and one above the capacity is brought down to it; both end at
  // 10.
  aLine.SetMax(0);
  EXPECT_EQ(aLine.Max(), 10);
  aLine.SetMax(20);
  EXPECT_EQ(aLine.Max(), 10);
}

TEST(InterfaceMSG, BlanksPadTheDecimalFormToTheWidth)
{
  struct Case
  {
    Standard_Integer myValue, myWidth, myBlanks;
  };
  // The sign counts as a character: -5 takes two of three places and leaves one blank. A number
  // wider than the field gives no blanks, never a negative count. The smallest 32-bit integer has
  // 11 characters, and is written as a subtraction because 2147483648 does not fit an int.
  for (const Case& aCase : {Case{7, 3, 2}, Case{42, 3, 1}, Case{123, 3, 0}, Case{12345, 3, 0}, Case{-5, 3, 1},
                            Case{0, 9, 8}, Case{-2147483647 - 1, 12, 1}})
  {
    const Standard_CString aBlanks = Interface_MSG::Blanks(aCase.myValue, aCase.myWidth);
    EXPECT_EQ(std::strlen(aBlanks), static_cast<std::size_t>(aCase.myBlanks)) << aCase.myValue;
    // strspn counts the leading blanks; when that equals the whole length, the string holds
    // nothing else.
    EXPECT_EQ(std::strspn(aBlanks, " "), std::strlen(aBlanks));
  }
  EXPECT_STREQ(Interface_MSG::Blanks(-3), "");
  // A large request is capped at 76 blanks and a negative one gives the empty string, so a caller
  // cannot assume that the length equals the count requested.
  EXPECT_EQ(std::strlen(Interface_MSG::Blanks(1000)), 76u);
  EXPECT_EQ(std::strlen(Interface_MSG::Blanks("ab", 5)), 3u);
}

TEST(InterfaceCategory, NamedCategoriesHaveFixedNumbers)
{
  const char* const aNames[] = {"Shape", "Drawing", "Structure", "Description", "Auxiliary", "Professional", "FEA",
                                "Piping"};
  // Category numbers start at 1 and the table at 0, hence the i - 1.
  for (Standard_Integer i = 1; i <= 8; ++i)
  {
    EXPECT_EQ(Interface_Category::Number(aNames[i - 1]), i);
    EXPECT_STREQ(Interface_Category::Name(i), aNames[i - 1]);
  }
  EXPECT_EQ(Interface_Category::NbCategories(), 8);
  // Names are matched with their case, and 0 is the answer for an unknown or null name, so it can
  // never be a category number.
  EXPECT_EQ(Interface_Category::Number("shape"), 0);
  EXPECT_EQ(Interface_Category::Number(nullptr), 0);
  EXPECT_STREQ(Interface_Category::Name(9), "");
}

TEST(InterfaceEntityList, OrderIsKeptAndTypedAccessAsksForTheOnlyOne)
{
  Interface_EntityList             aList;
  const Handle(Standard_Transient) aNode  = new KitNode();
  const Handle(Standard_Transient) aLeaf1 = new KitLeaf(1);
  const Handle(Standard_Transient) aLeaf2 = new KitLeaf(2);
  aList.Add(aLeaf1);
  aList.Append(aNode);
  // A null handle is ignored and takes no rank, which makes aLeaf2 third and not fourth.
  aList.Add(Handle(Standard_Transient)());
  aList.Add(aLeaf2);
  ASSERT_EQ(aList.NbEntities(), 3);
  EXPECT_EQ(aList.Value(1), aLeaf1);
  EXPECT_EQ(aList.Value(3), aLeaf2);
  EXPECT_THROW(aList.Value(4), Standard_OutOfRange);

  EXPECT_EQ(aList.NbTypedEntities(STANDARD_TYPE(KitLeaf)), 2);
  // Without a rank, a typed request succeeds only when a single entity matches; none and several
  // both give a null handle, so null alone does not tell these cases apart.
  EXPECT_EQ(aList.TypedEntity(STANDARD_TYPE(KitNode)), aNode);            // exactly one
  EXPECT_TRUE(aList.TypedEntity(STANDARD_TYPE(KitLeaf)).IsNull());        // two: none is the only one
  EXPECT_TRUE(aList.TypedEntity(STANDARD_TYPE(KitRaw)).IsNull());         // none
  // The rank counts matching entities, not positions in the list: aLeaf2 is third in the list but
  // second among the leaves.
  EXPECT_EQ(aList.TypedEntity(STANDARD_TYPE(KitLeaf), 2), aLeaf2);
  EXPECT_TRUE(aList.TypedEntity(STANDARD_TYPE(KitLeaf), 3).IsNull());
  // A base type matches entities of derived types, so the first transient is simply the first
  // entity.
  EXPECT_EQ(aList.TypedEntity(STANDARD_TYPE(Standard_Transient), 1), aLeaf1);

  Interface_EntityIterator anIter;
  aList.FillIterator(anIter);
  EXPECT_EQ(anIter.NbEntities(), 3);
  // The list is now leaf 1, node, leaf 2, leaf 1. Remove takes out both occurrences of leaf 1,
  // which leaves two entities with the node first.
  aList.Append(aLeaf1);
  aList.Remove(aLeaf1);
  EXPECT_EQ(aList.NbEntities(), 2);
  EXPECT_EQ(aList.Value(1), aNode);
}

TEST(InterfaceEntityList, EntitiesOfTheListItselfAreAppendedRemovedAndCopied)
{
  // Appending an entity of the list while the list grows past its room, and
  // removing one given by the list: the list must not read what it moved.
  std::vector<Handle(Standard_Transient)> aLeaves;
  for (Standard_Integer i = 0; i < 5; ++i)
    aLeaves.push_back(new KitLeaf(i));
  Interface_EntityList aList;
  for (Standard_Integer i = 0; i < 5; ++i)
    aList.Append(aLeaves[static_cast<std::size_t>(i)]);
  // From i = 6 on, the entity read is one this same loop appended, so the five leaves repeat in a
  // cycle: position 17 holds leaf (17 - 1) % 5 = 1.
  for (Standard_Integer i = 1; i <= 12; ++i)
    aList.Append(aList.Value(i));
  ASSERT_EQ(aList.NbEntities(), 17);
  for (Standard_Integer i = 1; i <= 17; ++i)
    EXPECT_EQ(aList.Value(i), aLeaves[static_cast<std::size_t>((i - 1) % 5)]) << i;

  const Interface_EntityList aCopy = aList;
  // Leaf 1 stands at positions 2, 7, 12 and 17, so 17 - 4 = 13 remain. The argument comes from the
  // list itself and must stay usable until the last occurrence is found.
  aList.Remove(aList.Value(2)); // every occurrence of leaf 1
  EXPECT_EQ(aList.NbEntities(), 13);
  EXPECT_EQ(aList.Value(2), aLeaves[2]);
  // Setting a null handle removes the position instead of storing null: the count drops from 13 to
  // 12 and leaf 2 moves to the front.
  aList.SetValue(1, Handle(Standard_Transient)());
  EXPECT_EQ(aList.Value(1), aLeaves[2]);
  EXPECT_EQ(aCopy.NbEntities(), 17);
  EXPECT_EQ(aCopy.Value(2), aLeaves[1]);

  Interface_EntityList aMoved = std::move(aList);
  EXPECT_EQ(aMoved.NbEntities(), 12);
  aMoved = aCopy;
  EXPECT_EQ(aMoved.NbEntities(), 17);
  // aMoved took over the seventeen entities of aCopy. Clear has to release them, or leaf 1 would
  // count more than the one reference of the vector and the four of aCopy.
  aMoved.Clear();
  EXPECT_TRUE(aMoved.IsEmpty());
  // Only the copy and the vector hold the leaves now.
  EXPECT_EQ(aLeaves[1]->GetRefCount(), 1 + 4);
}

TEST(InterfaceEntityIterator, NullItemsAreIgnoredAndOrderIsKept)
{
  Interface_EntityIterator         anIter;
  const Handle(Standard_Transient) anA = new KitLeaf(1);
  anIter.GetOneItem(anA);
  anIter.AddItem(Handle(Standard_Transient)());
  anIter.AddItem(anA);
  Handle(TColStd_HSequenceOfTransient) aSeq = new TColStd_HSequenceOfTransient();
  aSeq->Append(new KitNode());
  aSeq->Append(Handle(Standard_Transient)());
  anIter.AddList(aSeq);
  // A null sequence is accepted and adds nothing, just as null items are skipped. A repeated
  // entity is kept, so the three items are anA, anA and the node.
  anIter.AddList(Handle(TColStd_HSequenceOfTransient)());
  EXPECT_EQ(anIter.NbEntities(), 3);
  const Handle(TColStd_HSequenceOfTransient) aContent = anIter.Content();
  ASSERT_EQ(aContent->Length(), 3);
  EXPECT_EQ(aContent->Value(2), anA);
  Standard_Integer aCount = 0;
  for (anIter.Start(); anIter.More(); anIter.Next())
    ++aCount;
  EXPECT_EQ(aCount, 3);
  // The loop above has run past the last item, so there is no current one and Value raises; More
  // has to be asked before each access.
  EXPECT_THROW(anIter.Value(), Standard_NoSuchObject);
}

TEST(InterfaceHArray1OfHAsciiString, BoundsAreChecked)
{
  Handle(Interface_HArray1OfHAsciiString) anArray = new Interface_HArray1OfHAsciiString(1, 3);
  EXPECT_EQ(anArray->Lower(), 1);
  EXPECT_EQ(anArray->Upper(), 3);
  EXPECT_EQ(anArray->Length(), 3);
  anArray->SetValue(2, new TCollection_HAsciiString("two"));
  EXPECT_STREQ(anArray->Value(2)->ToCString(), "two");
  EXPECT_TRUE(anArray->Value(1).IsNull());
  EXPECT_THROW(anArray->Value(4), Standard_OutOfRange);
  // The index is checked even when the value to store is null.
  EXPECT_THROW(anArray->SetValue(0, nullptr), Standard_OutOfRange);
}

TEST(InterfaceParamSet, WholeListIsSharedAndRangesAreCopied)
{
  Handle(Interface_ParamSet) aSet = new Interface_ParamSet(4);
  // The length cuts the text, "12345" with 3 giving "123", while -1 takes the whole
  // null-terminated string. The result is the rank of the new parameter, counted from 1.
  EXPECT_EQ(aSet->Append("12345", 3, Interface_ParamInteger, 0), 1);
  EXPECT_EQ(aSet->Append("3HABC", -1, Interface_ParamText, 0), 2);
  EXPECT_EQ(aSet->Append("7", -1, Interface_ParamInteger, 4), 3);
  EXPECT_STREQ(aSet->Param(1).CValue(), "123");
  EXPECT_EQ(aSet->Param(3).EntityNumber(), 4);
  // Arguments 0, 0 ask for the whole list, which is handed out as the same object each time, not
  // as a copy.
  const Handle(Interface_ParamList) aWhole = aSet->Params(0, 0);
  EXPECT_EQ(aWhole, aSet->Params(0, 0));
  // This asks for two parameters starting at the second; the new list numbers them again from 1.
  const Handle(Interface_ParamList) aRange = aSet->Params(2, 2);
  ASSERT_EQ(aRange->Length(), 2);
  EXPECT_STREQ(aRange->Value(1).CValue(), "3HABC");
  // The change shows through aWhole, which is the set's own list, and not through aRange, which
  // holds its own copies.
  aSet->ChangeParam(2).Init("changed", Interface_ParamText);
  EXPECT_STREQ(aWhole->Value(2).CValue(), "changed");
  EXPECT_STREQ(aRange->Value(1).CValue(), "3HABC");
  // Two parameters from the third would need a fourth, and the set holds three.
  EXPECT_THROW(aSet->Params(3, 2), Standard_OutOfRange);
}

TEST(InterfaceUndefinedContent, CopyReplacesEntitiesByTheirCopies)
{
  const Handle(KitModel) aModel = InterfaceTestKit::NewModel();
  const Handle(KitLeaf)  aLeaf  = new KitLeaf(4);
  aModel->AddEntity(aLeaf);
  Handle(Interface_UndefinedContent) aContent = new Interface_UndefinedContent();
  aContent->AddLiteral(Interface_ParamInteger, new TCollection_HAsciiString("12"));
  aContent->AddEntity(Interface_ParamIdent, aLeaf);
  aContent->AddLiteral(Interface_ParamVoid, new TCollection_HAsciiString(""));
  EXPECT_EQ(aContent->NbParams(), 3);
  EXPECT_EQ(aContent->NbLiterals(), 2);
  // Interface_ParamMisc differs from the expected kind, so the check below proves that ParamData
  // wrote it.
  Interface_ParamType              aType = Interface_ParamMisc;
  Handle(Standard_Transient)       anEnt;
  Handle(TCollection_HAsciiString) aValue;
  // For an entity parameter the entity is filled in and the literal value stays null; the two
  // exclude each other.
  EXPECT_TRUE(aContent->ParamData(2, aType, anEnt, aValue));
  EXPECT_EQ(aType, Interface_ParamIdent);
  EXPECT_EQ(anEnt, aLeaf);
  EXPECT_TRUE(aValue.IsNull());
  EXPECT_TRUE(aContent->ParamEntity(1).IsNull());
  EXPECT_THROW(aContent->ParamType(4), Standard_OutOfRange);

  Interface_CopyTool                 aTool(aModel);
  Handle(Interface_UndefinedContent) aCopy = new Interface_UndefinedContent();
  // Literals get new string objects with the same text, so the two contents do not share them.
  // Entities go through the copy tool, and asking it afterwards for the copy of aLeaf yields the
  // one already placed in the content.
  aCopy->GetFromAnother(aContent, aTool);
  ASSERT_EQ(aCopy->NbParams(), 3);
  EXPECT_STREQ(aCopy->ParamValue(1)->ToCString(), "12");
  EXPECT_NE(aCopy->ParamValue(1), aContent->ParamValue(1));
  EXPECT_EQ(aCopy->ParamEntity(2), aTool.Transferred(aLeaf));
  EXPECT_NE(aCopy->ParamEntity(2), aLeaf);
  EXPECT_EQ(aCopy->ParamType(3), Interface_ParamVoid);
  EXPECT_EQ(aCopy->EntityList().NbEntities(), 1);
}

TEST(InterfaceUndefinedContent, StoredLiteralsReadBackAndCopy)
{
  // Texts kept in the content's store, next to one given as a string and a
  // null one; copying a content onto itself keeps every text.
  Handle(Interface_UndefinedContent) aContent = new Interface_UndefinedContent();
  const std::string                  aLong(300, 'q');
  aContent->AddLiteral(Interface_ParamReal, "1.5E+02xyz", 7); // only the first 7 characters
  aContent->AddLiteral(Interface_ParamText, aLong.c_str(), static_cast<Standard_Integer>(aLong.size()));
  aContent->AddLiteral(Interface_ParamMisc, Handle(TCollection_HAsciiString)());
  aContent->AddLiteral(Interface_ParamVoid, "", 0);
  ASSERT_EQ(aContent->NbParams(), 4);
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "1.5E+02");
  EXPECT_EQ(aContent->ParamValue(2)->String(), aLong.c_str());
  // A null literal stays null and an empty one stays an empty string; the two must not be merged.
  EXPECT_TRUE(aContent->ParamValue(3).IsNull());
  EXPECT_STREQ(aContent->ParamValue(4)->ToCString(), "");
  EXPECT_EQ(aContent->ParamType(1), Interface_ParamReal);

  const Handle(KitModel) aModel = InterfaceTestKit::NewModel();
  Interface_CopyTool     aTool(aModel);
  // Source and target are the same object here, so the values must not be cleared before they have
  // been read.
  aContent->GetFromAnother(aContent, aTool);
  ASSERT_EQ(aContent->NbParams(), 4);
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "1.5E+02");
  EXPECT_EQ(aContent->ParamValue(2)->String(), aLong.c_str());
  EXPECT_TRUE(aContent->ParamValue(3).IsNull());

  // A literal replaced by a string, then removed: the others stay.
  aContent->SetLiteral(1, Interface_ParamInteger, new TCollection_HAsciiString("42"));
  // The parameters behind the removed one move down: the null literal becomes second and the empty
  // text third.
  aContent->RemoveParam(2);
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "42");
  EXPECT_EQ(aContent->ParamType(1), Interface_ParamInteger);
  EXPECT_STREQ(aContent->ParamValue(3)->ToCString(), "");
}

TEST(InterfaceUndefinedContent, LiteralsAddedAtOnceReadAsAddedOneByOne)
{
  // Literals added at once, after others, give what adding them one by one
  // gives: in a content of the narrow form, in one whose texts pass the
  // narrow offsets (the wide form) and with a type beyond the narrow ones.
  const std::string aLong(40000, 'w');
  // The texts are cut by the given lengths, and one length is negative: whatever AddLiteral makes
  // of it, AddLiterals must make the same.
  const Interface_UndefinedContent::Literal THE_LITERALS[] = {
    {"1.5E+02xyz", 7, Interface_ParamReal}, {"", 0, Interface_ParamVoid},  {"3HABC", 5, Interface_ParamText},
    {"17", 2, Interface_ParamInteger},      {aLong.c_str(), 40000, Interface_ParamText}, {"x", -3, Interface_ParamMisc},
    {"9", 1, Interface_ParamEnum},          {aLong.c_str(), 30000, Interface_ParamMisc}, {"END", 3, static_cast<Interface_ParamType>(70)}};
  // The cases climb past the limits in turn. Seven literals hold a little over 40000 characters,
  // below 65536; the eighth brings them above 70000; the ninth adds the kind 70.
  const struct
  {
    Standard_Integer myNb; // literals taken from the table
    Standard_Integer myRoom;
  } THE_CASES[] = {{4, 0}, {4, 30}, {7, 0}, {8, 80000}, {9, 0}};
  for (const auto& aCase : THE_CASES)
  {
    Handle(Interface_UndefinedContent) aBulk = Interface_UndefinedContent::NewWithRoom(aCase.myNb + 1, aCase.myRoom);
    Handle(Interface_UndefinedContent) aOne  = new Interface_UndefinedContent();
    // One literal goes in first so that the bulk addition starts behind existing text and not at
    // offset 0. It also shifts the table by one: parameter 2 is its first entry and parameter 4
    // its third.
    aBulk->AddLiteral(Interface_ParamInteger, "5", 1);
    aOne->AddLiteral(Interface_ParamInteger, "5", 1);
    aBulk->AddLiterals(THE_LITERALS, aCase.myNb);
    for (Standard_Integer i = 0; i < aCase.myNb; ++i)
      aOne->AddLiteral(THE_LITERALS[i].myType, THE_LITERALS[i].myText, THE_LITERALS[i].myLength);
    ASSERT_EQ(aBulk->NbParams(), aCase.myNb + 1);
    for (Standard_Integer i = 1; i <= aBulk->NbParams(); ++i)
    {
      EXPECT_EQ(aBulk->ParamType(i), aOne->ParamType(i)) << aCase.myNb << " " << i;
      EXPECT_EQ(aBulk->ParamValue(i)->String(), aOne->ParamValue(i)->String()) << aCase.myNb << " " << i;
    }
    EXPECT_STREQ(aBulk->ParamValue(2)->ToCString(), "1.5E+02");
    EXPECT_STREQ(aBulk->ParamValue(4)->ToCString(), "3HABC");
  }
}

TEST(InterfaceUndefinedContent, ReplacedParametersKeepTheirOwnValues)
{
  // Entities and literals replacing each other in every order: each
  // parameter keeps its own value, and the entity list follows.
  const Handle(KitLeaf)              aFirst  = new KitLeaf(1);
  const Handle(KitLeaf)              aSecond = new KitLeaf(2);
  const Handle(KitLeaf)              aThird  = new KitLeaf(3);
  Handle(Interface_UndefinedContent) aContent = new Interface_UndefinedContent();
  aContent->AddEntity(Interface_ParamIdent, aFirst);
  aContent->AddLiteral(Interface_ParamReal, "2.5", 3);
  aContent->AddLiteral(Interface_ParamText, new TCollection_HAsciiString("3HABC"));
  aContent->AddEntity(Interface_ParamIdent, aSecond);

  aContent->SetLiteral(1, Interface_ParamInteger, new TCollection_HAsciiString("7")); // entity -> string
  aContent->SetEntity(2, Interface_ParamIdent, aThird);                             // stored text -> entity
  // Without a kind argument SetEntity keeps the former one, so the parameter holds an entity while
  // its type still says text.
  aContent->SetEntity(3, aFirst);                                                   // string -> entity, kind kept
  aContent->SetEntity(4, Interface_ParamIdent, aThird);                             // entity -> entity
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "7");
  EXPECT_TRUE(aContent->ParamEntity(1).IsNull());
  EXPECT_EQ(aContent->ParamEntity(2), aThird);
  EXPECT_EQ(aContent->ParamEntity(3), aFirst);
  EXPECT_EQ(aContent->ParamType(3), Interface_ParamText);
  EXPECT_EQ(aContent->ParamEntity(4), aThird);
  EXPECT_EQ(aContent->NbLiterals(), 1);

  // The entities stood as aThird, aFirst, aThird; dropping parameter 2 takes only the first of
  // them, which leaves aFirst before aThird in the list.
  aContent->RemoveParam(2);
  ASSERT_EQ(aContent->NbParams(), 3);
  const Interface_EntityList aList = aContent->EntityList();
  ASSERT_EQ(aList.NbEntities(), 2);
  EXPECT_EQ(aList.Value(1), aFirst);
  EXPECT_EQ(aList.Value(2), aThird);
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "7");
}

TEST(InterfaceUndefinedContent, StoreKeepsEveryValueAcrossItsForms)
{
  // A content made with room for two short literals, then grown: beyond
  // 64 KB of text, and beyond 65536 string objects, the indexes no longer
  // fit the narrow form.  Every value must read back as it was stored.
  Handle(Interface_UndefinedContent) aContent = Interface_UndefinedContent::NewWithRoom(2, 5);
  aContent->AddLiteral(Interface_ParamInteger, "12", 2);
  aContent->AddLiteral(Interface_ParamReal, "1.", 2);
  const std::string aLong(1000, 'w');
  for (Standard_Integer i = 0; i < 80; ++i)
    aContent->AddLiteral(Interface_ParamText, aLong.c_str(), static_cast<Standard_Integer>(aLong.size()));
  aContent->AddLiteral(Interface_ParamEnum, "last", 4);
  ASSERT_EQ(aContent->NbParams(), 83);
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "12");
  EXPECT_STREQ(aContent->ParamValue(2)->ToCString(), "1.");
  EXPECT_EQ(aContent->ParamValue(82)->String(), aLong.c_str());
  EXPECT_STREQ(aContent->ParamValue(83)->ToCString(), "last");
  EXPECT_EQ(aContent->ParamType(83), Interface_ParamEnum);
  EXPECT_EQ(aContent->ParamType(2), Interface_ParamReal);

  // A kind beyond those of the narrow form is kept as given.
  Handle(Interface_UndefinedContent) aKinds = new Interface_UndefinedContent();
  aKinds->AddLiteral(Interface_ParamText, "a", 1);
  aKinds->AddLiteral(static_cast<Interface_ParamType>(200), "b", 1);
  EXPECT_EQ(static_cast<int>(aKinds->ParamType(2)), 200);
  EXPECT_EQ(aKinds->ParamType(1), Interface_ParamText);
  EXPECT_STREQ(aKinds->ParamValue(2)->ToCString(), "b");

  // The copy must own its store: removing a parameter from aContent shifts 83 down to 82 there and
  // must change nothing here.
  const Interface_UndefinedContent aSaved(*aContent);
  aContent->RemoveParam(1);
  EXPECT_STREQ(aContent->ParamValue(1)->ToCString(), "1.");
  EXPECT_STREQ(aContent->ParamValue(82)->ToCString(), "last");
  // The copy taken before was left as it was.
  ASSERT_EQ(aSaved.NbParams(), 83);
  EXPECT_STREQ(aSaved.ParamValue(1)->ToCString(), "12");
  EXPECT_EQ(aSaved.ParamValue(3)->String(), aLong.c_str());

  Handle(Interface_UndefinedContent)            anObjects = new Interface_UndefinedContent();
  std::vector<Handle(TCollection_HAsciiString)> aStrings;
  anObjects->AddLiteral(Interface_ParamReal, "2.5", 3);
  // 70000 objects exceed what a 16-bit index can number. The one stored text comes first, so the
  // objects occupy ranks 2 to 70001 and the entity rank 70002.
  for (Standard_Integer i = 0; i < 70000; ++i)
  {
    aStrings.push_back(new TCollection_HAsciiString(i));
    anObjects->AddLiteral(Interface_ParamInteger, aStrings.back());
  }
  const Handle(KitLeaf) aLeaf = new KitLeaf(9);
  anObjects->AddEntity(Interface_ParamIdent, aLeaf);
  ASSERT_EQ(anObjects->NbParams(), 70002);
  EXPECT_STREQ(anObjects->ParamValue(1)->ToCString(), "2.5");
  // Handles are compared, not texts: a literal given as an object is handed back as that same
  // object.
  EXPECT_EQ(anObjects->ParamValue(2), aStrings.front());
  EXPECT_EQ(anObjects->ParamValue(70001), aStrings.back());
  EXPECT_EQ(anObjects->ParamEntity(70002), aLeaf);
  EXPECT_EQ(anObjects->NbLiterals(), 70001);

  // Emptied, it takes parameters again.
  anObjects->Clear();
  EXPECT_EQ(anObjects->NbParams(), 0);
  // Only the local handle is left, so Clear has released the entity and not merely reset the count
  // of parameters.
  EXPECT_EQ(aLeaf->GetRefCount(), 1);
  anObjects->AddLiteral(Interface_ParamMisc, "x", 1);
  EXPECT_STREQ(anObjects->ParamValue(1)->ToCString(), "x");
}
