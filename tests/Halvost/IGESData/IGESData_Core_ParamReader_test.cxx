/*
 * Feeds hand-made parameter lists to the IGES parameter reader, then checks the result, the value,
 * the current parameter number and the messages. Reading builds a small data set of four records,
 * and its readers work on record 1 while writing to one shared check. Reads that are given a name
 * or a message report their refusals there, whereas the plain forms just return false or a status.
 * A cursor chooses the parameters to read, and by default the current number then moves behind
 * them. The last test looks at the records and directory parts themselves.
 */
#include "IGESData_Core_TestKit.hxx"

#include <IGESData_IGESReaderData.hxx>
#include <IGESData_ParamReader.hxx>
#include <Interface_InterfaceError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Parameter type and raw text, in file order; the type is stated apart and need not suit the text.
typedef std::vector<std::pair<Interface_ParamType, std::string>> Params;

// Record 1 holds the parameters under test (after its type number 110).
// Record 2 is a circle (type 100), record 3 an IGES null entity (type 0),
// record 4 has no entity; references to records 5 and beyond designate
// nothing.
struct Reading
{
  Handle(IGESData_IGESReaderData) myData;
  // Messages add up over all readers of this object, so tests that count them afresh call Clear
  // first.
  Handle(Interface_Check)         myCheck = new Interface_Check();
  Handle(CoreTestEntity)          myCircle;
  Handle(CoreTestEntity)          myNull;

  explicit Reading(const Params& theParams)
  {
    myData = new IGESData_IGESReaderData(4, 20);
    // The type number comes first in the record and becomes parameter 0 of the reader.
    myData->AddParam(1, "110", Interface_ParamInteger);
    for (const auto& aParam : theParams)
    {
      // An odd integer n designates record (n + 1) / 2, as the lexer gives it.
      Standard_Integer aRef = 0;
      if (aParam.first == Interface_ParamInteger)
      {
        // Read as a 64-bit number, since a test passes 99999999999999. The sign is dropped.
        const long long aVal = std::abs(std::atoll(aParam.second.c_str()));
        // The bound keeps the result within an int. 3 gives record 2, 99999 gives record 50000,
        // which does not exist here, and an even or too large number keeps reference 0.
        if (aVal % 2 == 1 && aVal < INT_MAX)
          aRef = static_cast<Standard_Integer>((aVal + 1) / 2);
      }
      myData->AddParam(1, aParam.second.c_str(), aParam.first, aRef);
    }
    // Has to follow the parameters of record 1: records share one list, and this call marks where
    // the record ends.
    myData->InitParams(1);
    // Types of records 2, 3 and 4, hence the index i - 2.
    const Standard_Integer aTypes[] = {100, 0, 0};
    for (Standard_Integer i = 2; i <= 4; ++i)
    {
      myData->AddParam(i, std::to_string(aTypes[i - 2]).c_str(), Interface_ParamInteger);
      myData->InitParams(i);
      // The type is given twice, as a directory entry repeats it on its second line.
      myData->SetDirPart(i, aTypes[i - 2], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, aTypes[i - 2], 0, 0, 1, 0, "", "", "", "");
    }
    myCircle = new CoreTestEntity(100, 0);
    myNull   = new CoreTestEntity(0, 0);
    myData->BindEntity(2, myCircle);
    myData->BindEntity(3, myNull);
  }

  // Each call gives a new reader that starts at parameter 1. Base 1 leaves the type number out of
  // the count: four tested parameters are five stored ones, and NbParams returns 4.
  IGESData_ParamReader reader() const
  {
    return IGESData_ParamReader(myData->Params(0), myCheck, 1, myData->NbParams(1), 1);
  }

  // Final text with its values filled in; theNum starts at 1.
  std::string fail(const Standard_Integer theNum) const { return myCheck->CFail(theNum); }
  std::string warning(const Standard_Integer theNum) const { return myCheck->CWarning(theNum); }
};
} // namespace

TEST(IGESData_Core_ParamReader, Integers)
{
  Reading              aR({{Interface_ParamVoid, ""},
                           {Interface_ParamReal, "1.5"},
                           {Interface_ParamInteger, "-12"},
                           {Interface_ParamInteger, "99999999999999"}});
  IGESData_ParamReader aPR = aR.reader();
  EXPECT_EQ(4, aPR.NbParams());
  // Starts at 7 so that the 0 read from the void parameter is visible as a change.
  Standard_Integer aVal = 7;
  EXPECT_TRUE(aPR.ReadInteger(aPR.Current(), aVal));
  EXPECT_EQ(0, aVal);
  EXPECT_EQ(2, aPR.CurrentNumber());
  // The plain form refuses the real without a message.
  EXPECT_FALSE(aPR.ReadInteger(aPR.Current(), aVal));
  EXPECT_EQ(0, aR.myCheck->NbFails());
  // An explicit cursor goes back to parameter 2 whatever the current number is. The refused value
  // is still passed over, so the next Current is parameter 3.
  EXPECT_FALSE(aPR.ReadInteger(IGESData_ParamCursor(2), "Degree", aVal));
  ASSERT_EQ(1, aR.myCheck->NbFails());
  EXPECT_EQ("Degree : not given as an Integer", aR.fail(1));
  EXPECT_TRUE(aPR.ReadInteger(aPR.Current(), "Count", aVal));
  EXPECT_EQ(-12, aVal);
  EXPECT_TRUE(aPR.ReadInteger(aPR.Current(), aVal));
  // A number too large for an int is held at INT_MAX instead of wrapping round.
  EXPECT_EQ(INT_MAX, aVal);
}

TEST(IGESData_Core_ParamReader, Booleans)
{
  Reading              aR({{Interface_ParamInteger, "2"}, {Interface_ParamInteger, "1"}});
  IGESData_ParamReader aPR = aR.reader();
  Standard_Boolean     aVal = Standard_False;
  // With Standard_False a value other than 0 or 1 is read as true, with a warning.
  EXPECT_TRUE(aPR.ReadBoolean(IGESData_ParamCursor(1), "Flag", aVal, Standard_False));
  EXPECT_TRUE(aVal);
  EXPECT_EQ(1, aR.myCheck->NbWarnings());
  EXPECT_EQ("Flag : Value is not 0/1, but 2", aR.warning(1));
  // The original form keeps %s where the final text has the value 2.
  EXPECT_EQ("Flag : Value is not 0/1, but %s", std::string(aR.myCheck->CWarning(1, Standard_False)));

  aVal = Standard_False;
  // With Standard_True the same value is a fail, and aVal is left alone.
  EXPECT_FALSE(aPR.ReadBoolean(IGESData_ParamCursor(1), "Flag", aVal, Standard_True));
  EXPECT_FALSE(aVal);
  EXPECT_EQ(1, aR.myCheck->NbFails());
  // The check holds a fail, yet HasFailed stays false: a refused read does not set it, while
  // AddFail does.
  EXPECT_FALSE(aPR.HasFailed());
  EXPECT_TRUE(aPR.ReadBoolean(IGESData_ParamCursor(2), Message_Msg("XSTEP_X"), aVal));
  EXPECT_TRUE(aVal);
}

TEST(IGESData_Core_ParamReader, Reals)
{
  // An integer is accepted as a real, D serves as an exponent letter (1.5D3 is 1500), and a number
  // of type Enum, without a point, is read as well.
  Reading aR({{Interface_ParamInteger, "2"},
              {Interface_ParamReal, "1.5D3"},
              {Interface_ParamEnum, "1E5"},
              {Interface_ParamReal, "-2.5e-1"},
              {Interface_ParamText, "3HABC"},
              {Interface_ParamVoid, ""}});
  IGESData_ParamReader aPR      = aR.reader();
  const Standard_Real  anExp[]  = {2.0, 1500.0, 100000.0, -0.25};
  for (const Standard_Real anExpected : anExp)
  {
    Standard_Real aVal = 0.0;
    EXPECT_TRUE(aPR.ReadReal(aPR.Current(), "X", aVal));
    EXPECT_DOUBLE_EQ(anExpected, aVal);
  }
  Standard_Real aVal = 9.0;
  // The text is refused and aVal keeps 9.0, but the reader moves on: the next read finds the void
  // parameter 6 and gives 0.0.
  EXPECT_FALSE(aPR.ReadReal(aPR.Current(), "X", aVal));
  EXPECT_DOUBLE_EQ(9.0, aVal);
  EXPECT_EQ("X : not given as Real, rank 5", aR.fail(1));
  EXPECT_TRUE(aPR.ReadReal(aPR.Current(), aVal));
  EXPECT_DOUBLE_EQ(0.0, aVal);
}

// An exponent beyond the doubles reads as an infinity: refused with a fail
// (named forms), the value left as it was, in single reads, coordinates
// and lists alike; the largest finite exponents still read.
TEST(IGESData_Core_ParamReader, RealsBeyondTheDoublesAreRefused)
{
  Reading aR({{Interface_ParamReal, "6.283185307E7959"},
              {Interface_ParamReal, "-1.D400"},
              {Interface_ParamReal, "1.7E308"},
              {Interface_ParamReal, "1."},
              {Interface_ParamReal, "1.E999"},
              {Interface_ParamReal, "2."}});
  IGESData_ParamReader aPR  = aR.reader();
  Standard_Real        aVal = 9.0;
  EXPECT_FALSE(aPR.ReadReal(IGESData_ParamCursor(1), "Angle", aVal));
  EXPECT_DOUBLE_EQ(9.0, aVal);
  ASSERT_EQ(1, aR.myCheck->NbFails());
  EXPECT_EQ("Angle : not a finite Real, rank 1", aR.fail(1));
  // Refused too, but without a name no fail is added; the count of 3 at the end rests on this.
  EXPECT_FALSE(aPR.ReadReal(IGESData_ParamCursor(2), aVal));
  EXPECT_DOUBLE_EQ(9.0, aVal);
  // Just under the largest double, about 1.798E308.
  EXPECT_TRUE(aPR.ReadReal(IGESData_ParamCursor(3), "X", aVal));
  EXPECT_DOUBLE_EQ(1.7e308, aVal);

  gp_XY aXY(7.0, 7.0);
  // One term of two reals from parameter 1. The first one is infinite, so neither coordinate is
  // stored.
  EXPECT_FALSE(aPR.ReadXY(IGESData_ParamCursor(1, 1, 2), "Point", aXY));
  EXPECT_DOUBLE_EQ(7.0, aXY.X());
  Handle(TColStd_HArray1OfReal) aList;
  // Parameters 4 to 6: the bad one in the middle refuses the whole list.
  EXPECT_FALSE(aPR.ReadReals(IGESData_ParamCursor(4, 3), "Values", aList));
  EXPECT_EQ(3, aR.myCheck->NbFails());
}

TEST(IGESData_Core_ParamReader, CoordinatesNeedTheirTermSize)
{
  Reading aR({{Interface_ParamReal, "1."}, {Interface_ParamReal, "2."}, {Interface_ParamReal, "3."}});
  IGESData_ParamReader aPR = aR.reader();
  gp_XY                aXY(9.0, 9.0);
  // Current describes a term of one parameter while a point needs two. Such a cursor is refused
  // before anything is read, so the current number stays at 1.
  EXPECT_FALSE(aPR.ReadXY(aPR.Current(), "Point", aXY));
  EXPECT_EQ("Point : term size mismatch", aR.fail(1));
  EXPECT_EQ(1, aPR.CurrentNumber());
  // One item of two parameters, which moves the current number from 1 to 3.
  EXPECT_TRUE(aPR.ReadXY(aPR.CurrentList(1, 2), "Point", aXY));
  EXPECT_EQ(3, aPR.CurrentNumber());
  EXPECT_DOUBLE_EQ(2.0, aXY.Y());

  gp_XYZ aXYZ;
  EXPECT_TRUE(aPR.ReadXYZ(IGESData_ParamCursor(1, 1, 3), "Point", aXYZ));
  EXPECT_DOUBLE_EQ(3.0, aXYZ.Z());
  // One coordinate beyond the parameters: refused, the point unchanged.
  EXPECT_FALSE(aPR.ReadXYZ(IGESData_ParamCursor(2, 1, 3), "Point", aXYZ));
  // Still 1.0 from the read before; a partial read from parameter 2 would have left 2.0.
  EXPECT_DOUBLE_EQ(1.0, aXYZ.X());
}

TEST(IGESData_Core_ParamReader, CountsFromTheFileAreBounded)
{
  Reading aR({{Interface_ParamInteger, "1"}, {Interface_ParamInteger, "2"}, {Interface_ParamInteger, "3"}});
  IGESData_ParamReader aPR = aR.reader();
  Standard_Integer     aVal = 0;
  // There are three parameters, so 4 is the first number out of range.
  EXPECT_FALSE(aPR.ReadInteger(IGESData_ParamCursor(4), "Last", aVal));
  EXPECT_EQ("Last : Parameter number out of range", aR.fail(1));

  // Counts that a file may give: one too many, negative, or so large that
  // count times size overflows.  Each is one fail, nothing is allocated.
  struct Case
  {
    // Count of items; the parameters needed are this times mySize.
    Standard_Integer myNb;
    Standard_Integer mySize;
  };
  // Three parameters are there to read. 4 x 1 is one too many, and 2^30 x 2^30 is 2^60, whose low
  // 32 bits are all zero. The last case has a product of 0, so a test of the product alone would
  // let its huge count through.
  const Case aCases[] = {{4, 1}, {-5, 1}, {INT_MAX, 3}, {1 << 30, 1 << 30}, {2, -1}, {1000000000, 0}};
  for (const Case& aCase : aCases)
  {
    aR.myCheck->Clear();
    // A new null handle for each case, so that IsNull proves no array was made.
    Handle(TColStd_HArray1OfInteger) anInts;
    EXPECT_FALSE(aPR.ReadInts(IGESData_ParamCursor(1, aCase.myNb, aCase.mySize), "Knots", anInts))
      << aCase.myNb << " x " << aCase.mySize;
    EXPECT_TRUE(anInts.IsNull());
    EXPECT_EQ(1, aR.myCheck->NbFails()) << aCase.myNb << " x " << aCase.mySize;
    EXPECT_EQ(0, aR.myCheck->NbWarnings());

    aR.myCheck->Clear();
    Handle(TColStd_HArray1OfReal) aReals;
    // The form with a message must refuse the same cursors, with the given message as its one
    // fail.
    EXPECT_FALSE(aPR.ReadReals(IGESData_ParamCursor(1, aCase.myNb, aCase.mySize), Message_Msg("XSTEP_X"), aReals));
    EXPECT_EQ(1, aR.myCheck->NbFails());
    EXPECT_STREQ("XSTEP_X", aR.myCheck->CFail(1, Standard_False));
  }
  aR.myCheck->Clear();
  Handle(TColStd_HArray1OfInteger) anInts;
  // The last argument is the lower bound of the array: indices run from 0 to 2, and Value(2) is
  // the third parameter.
  EXPECT_TRUE(aPR.ReadInts(IGESData_ParamCursor(1, 3), "Knots", anInts, 0));
  ASSERT_FALSE(anInts.IsNull());
  EXPECT_EQ(0, anInts->Lower());
  EXPECT_EQ(3, anInts->Value(2));
  // Refused cursors left no trace; this one starts at 1 and takes 3, so the current number is 4.
  EXPECT_EQ(4, aPR.CurrentNumber());
  EXPECT_TRUE(aR.myCheck->IsEmpty());
}

TEST(IGESData_Core_ParamReader, TheNameIsNotAFormat)
{
  Reading              aR({{Interface_ParamReal, "1."}});
  IGESData_ParamReader aPR = aR.reader();
  Standard_Integer     aVal = 0;
  // If the name were used as a format, its %s, %d and %n would ask for arguments that nobody
  // passes. It must come out unchanged.
  EXPECT_FALSE(aPR.ReadInteger(aPR.Current(), "Width %s%d%n 100%", aVal));
  EXPECT_EQ("Width %s%d%n 100% : not given as an Integer", aR.fail(1));
  Handle(TColStd_HArray1OfInteger) anInts;
  EXPECT_FALSE(aPR.ReadInts(IGESData_ParamCursor(1, 1), "%d%s", anInts));
  EXPECT_EQ("%d%s : not an Integer, rank 1", aR.fail(2));
  // In the original form the name is also kept literally, and the last %d is the reader's own
  // place for the rank.
  EXPECT_EQ("%d%s : not an Integer, rank %d", std::string(aR.myCheck->CFail(2, Standard_False)));
}

TEST(IGESData_Core_ParamReader, Texts)
{
  Reading aR({{Interface_ParamText, "3HABC"},
              {Interface_ParamText, "3HABC  "},
              {Interface_ParamText, "0H"},
              {Interface_ParamInteger, "3"},
              {Interface_ParamVoid, ""}});
  IGESData_ParamReader             aPR = aR.reader();
  Handle(TCollection_HAsciiString) aText;
  EXPECT_TRUE(aPR.ReadText(aPR.Current(), "Name", aText));
  EXPECT_STREQ("ABC", aText->ToCString());
  // The count says 3 but five characters follow H. All five are kept, trailing blanks included,
  // and a warning is added.
  EXPECT_TRUE(aPR.ReadText(aPR.Current(), "Name", aText));
  EXPECT_STREQ("ABC  ", aText->ToCString());
  EXPECT_EQ("Name : bad Hollerith count ", aR.warning(1));
  // A count of 0 is refused as not being Hollerith form.
  EXPECT_FALSE(aPR.ReadText(aPR.Current(), "Name", aText));
  EXPECT_EQ("Name : not in Hollerith Form", aR.fail(1));
  EXPECT_FALSE(aPR.ReadText(aPR.Current(), "Name", aText));
  EXPECT_EQ("Name : not given as a Text", aR.fail(2));
  // A void parameter reads as an empty text, not as a null handle.
  EXPECT_TRUE(aPR.ReadText(aPR.Current(), "Name", aText));
  EXPECT_STREQ("", aText->ToCString());

  Handle(Interface_HArray1OfHAsciiString) aTexts;
  // The third text, 0H, makes the call return false, yet the array exists and holds the texts that
  // could be read.
  EXPECT_FALSE(aPR.ReadTexts(IGESData_ParamCursor(1, 3), "Names", aTexts));
  ASSERT_FALSE(aTexts.IsNull());
  EXPECT_STREQ("ABC", aTexts->Value(1)->ToCString());
}

TEST(IGESData_Core_ParamReader, RangesOfParametersReadAsEachOne)
{
  // A range read at once gives each parameter as Parameter gives it, the
  // type number at 0 and void ones outside 0..NbParams.
  Reading aR({{Interface_ParamInteger, "5"}, {Interface_ParamReal, "2.5"}, {Interface_ParamText, "3HABC"},
              {Interface_ParamVoid, ""}});
  const IGESData_ParamReader aPR = aR.reader();
  ASSERT_EQ(aPR.NbParams(), 4);
  const struct
  {
    // First parameter and count. The ranges cover all parameters, the type number, an overrun on
    // both sides, an overrun at the end, ranges wholly outside and an empty one.
    Standard_Integer myFirst, myNb;
  } THE_RANGES[] = {{1, 4}, {0, 5}, {-2, 9}, {3, 5}, {6, 2}, {-3, 2}, {2, 0}};
  for (const auto& aRange : THE_RANGES)
  {
    // Nine views, as many as the largest range asks for.
    Interface_ParamList::ParamView aViews[9];
    aPR.Parameters(aRange.myFirst, aRange.myNb, aViews);
    for (Standard_Integer i = 0; i < aRange.myNb; ++i)
    {
      const Interface_ParamList::ParamView anExp = aPR.Parameter(aRange.myFirst + i);
      EXPECT_STREQ(aViews[i].CValue(), anExp.CValue()) << aRange.myFirst + i;
      EXPECT_EQ(aViews[i].ParamType(), anExp.ParamType()) << aRange.myFirst + i;
      EXPECT_EQ(aViews[i].EntityNumber(), anExp.EntityNumber()) << aRange.myFirst + i;
    }
  }
  Interface_ParamList::ParamView aViews[6];
  // Absolute values, in case both accessors were wrong in the same way. View i is parameter i - 1:
  // view 1 is the type number, view 2 the integer 5, which refers to record (5 + 1) / 2 = 3.
  aPR.Parameters(-1, 6, aViews);
  EXPECT_EQ(aViews[0].ParamType(), Interface_ParamVoid);
  EXPECT_STREQ(aViews[1].CValue(), "110");
  EXPECT_STREQ(aViews[3].CValue(), "2.5");
  EXPECT_EQ(aViews[2].EntityNumber(), 3);
  EXPECT_EQ(aViews[5].ParamType(), Interface_ParamVoid);
}

TEST(IGESData_Core_ParamReader, EntityReferences)
{
  // 3 -> circle, 5 -> IGES null entity, 0, void, 9 -> beyond the records,
  // 7 -> record without entity, 8 (even) and a real cannot refer.
  Reading aR({{Interface_ParamInteger, "3"},
              {Interface_ParamInteger, "5"},
              {Interface_ParamInteger, "0"},
              {Interface_ParamVoid, ""},
              {Interface_ParamInteger, "99999"},
              {Interface_ParamInteger, "7"},
              {Interface_ParamInteger, "8"},
              {Interface_ParamReal, "3."}});
  IGESData_ParamReader        aPR = aR.reader();
  Handle(IGESData_IGESEntity) anEnt;
  IGESData_Status             aStatus = IGESData_EntityOK;

  // The form with a status reports through aStatus and adds no message, which is why the check is
  // still empty after the fourth read.
  EXPECT_TRUE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(1), aStatus, anEnt));
  EXPECT_EQ(aR.myCircle, anEnt);
  // The record exists and has an entity, but one of type 0: an entity error, not a reference
  // error.
  EXPECT_FALSE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(2), aStatus, anEnt));
  EXPECT_EQ(IGESData_EntityError, aStatus);
  EXPECT_TRUE(anEnt.IsNull());
  EXPECT_FALSE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(3), aStatus, anEnt));
  EXPECT_EQ(IGESData_ReferenceError, aStatus);
  // The last argument allows a null reference, so the void parameter succeeds with a null entity.
  EXPECT_TRUE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(4), aStatus, anEnt, Standard_True));
  EXPECT_TRUE(anEnt.IsNull());
  EXPECT_TRUE(aR.myCheck->IsEmpty());

  // A pointer beyond the directory designates no entity; nothing raises.
  EXPECT_TRUE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(5), "Curve", anEnt, Standard_True));
  EXPECT_TRUE(anEnt.IsNull());
  // 7 gives record 4, which has a directory part but no entity bound to it, and null is not
  // allowed in this call.
  EXPECT_FALSE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(6), "Curve", anEnt));
  EXPECT_FALSE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(7), "Curve", anEnt));
  EXPECT_EQ("Curve : cannot refer to an Entity", aR.fail(1));
  EXPECT_FALSE(aPR.HasFailed());

  Handle(CoreTestLineFont) aFont;
  // The circle is found but is not of the requested type, hence a type error.
  EXPECT_FALSE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(1), aStatus, STANDARD_TYPE(CoreTestLineFont), aFont));
  EXPECT_EQ(IGESData_TypeError, aStatus);
  Handle(CoreTestEntity) aCurve;
  // The typed form fills a handle of the caller's own class, so no cast is needed.
  EXPECT_TRUE(aPR.ReadEntity(aR.myData, IGESData_ParamCursor(1), "Curve", STANDARD_TYPE(CoreTestEntity), aCurve));
  EXPECT_EQ(aR.myCircle, aCurve);

  EXPECT_EQ(aR.myCircle, aPR.ParamEntity(aR.myData, 1));
  EXPECT_TRUE(aPR.ParamEntity(aR.myData, 5).IsNull());
  EXPECT_TRUE(aPR.IsParamEntity(1));
  // 0 is an integer but refers to no record.
  EXPECT_FALSE(aPR.IsParamEntity(3));
}

TEST(IGESData_Core_ParamReader, EntityLists)
{
  Reading aR({{Interface_ParamInteger, "3"},
              {Interface_ParamInteger, "5"},
              {Interface_ParamInteger, "3"},
              {Interface_ParamInteger, "99999"},
              {Interface_ParamInteger, "0"},
              {Interface_ParamInteger, "7"}});
  IGESData_ParamReader                 aPR = aR.reader();
  Handle(IGESData_HArray1OfIGESEntity) anEnts;
  // 3, 5, 3 and 99999: the circle is kept twice, while the null entity and the number beyond the
  // records are skipped. The array is sized for the two that remain and starts at 0, as asked.
  EXPECT_TRUE(aPR.ReadEnts(aR.myData, IGESData_ParamCursor(1, 4), "Curves", anEnts, 0));
  ASSERT_FALSE(anEnts.IsNull());
  EXPECT_EQ(0, anEnts->Lower());
  EXPECT_EQ(2, anEnts->Length());
  EXPECT_EQ(aR.myCircle, anEnts->Value(1));
  ASSERT_EQ(1, aR.myCheck->NbWarnings());
  EXPECT_EQ("Skipped Null Type Entity(ies), count 2", aR.warning(1));

  aR.myCheck->Clear();
  // With nothing left to keep, the read succeeds and the handle becomes null. Callers must test it
  // before use.
  EXPECT_TRUE(aPR.ReadEnts(aR.myData, IGESData_ParamCursor(5, 1), Message_Msg("XSTEP_X"), anEnts));
  EXPECT_TRUE(anEnts.IsNull());
  EXPECT_TRUE(aR.myCheck->IsEmpty());

  Interface_EntityList aList;
  // An entry from before the read: it must be gone afterwards, as the count of 2 shows.
  aList.Append(aR.myNull);
  EXPECT_TRUE(aPR.ReadEntList(aR.myData, IGESData_ParamCursor(1, 6), "Props", aList));
  ASSERT_EQ(2, aList.NbEntities());
  EXPECT_EQ(aR.myCircle, aList.Value(2));
  const std::vector<std::string> anExpected = {" Pointer to IGES Null Entity, skipped", " Null Pointer, skipped",
                                               " Null Pointer, skipped"};
  ASSERT_EQ(3, aR.myCheck->NbWarnings());
  for (Standard_Integer i = 1; i <= 3; ++i)
    EXPECT_EQ(anExpected[i - 1], aR.warning(i));

  aR.myCheck->Clear();
  // A negative count is a fail, and the list comes back empty instead of keeping its two circles.
  EXPECT_FALSE(aPR.ReadEntList(aR.myData, IGESData_ParamCursor(1, -1), Message_Msg("XSTEP_37"), aList));
  EXPECT_EQ(0, aList.NbEntities());
  EXPECT_EQ(1, aR.myCheck->NbFails());
}

TEST(IGESData_Core_ParamReader, CurrentNumberAndStages)
{
  Reading aR({{Interface_ParamVoid, ""}, {Interface_ParamInteger, "1"}});
  IGESData_ParamReader aPR = aR.reader();
  // Parameter 1 is void, so it is skipped and the answer is false. Parameter 2 is defined, so the
  // next call answers true and stays on it.
  EXPECT_FALSE(aPR.DefinedElseSkip());
  EXPECT_EQ(2, aPR.CurrentNumber());
  EXPECT_TRUE(aPR.DefinedElseSkip());
  EXPECT_EQ(2, aPR.CurrentNumber());
  EXPECT_TRUE(aPR.IsParamDefined(2));
  EXPECT_FALSE(aPR.IsParamDefined(3));
  EXPECT_FALSE(aPR.IsParamDefined(1));
  // A number beyond the parameters counts as void.
  EXPECT_EQ(Interface_ParamVoid, aPR.ParamType(40));

  IGESData_ParamCursor aNoAdvance(1);
  aNoAdvance.SetAdvance(Standard_False);
  Standard_Integer aVal = 0;
  // Back to 1, because DefinedElseSkip left the reader at 2.
  aPR.SetCurrentNumber(1);
  EXPECT_TRUE(aPR.ReadInteger(aNoAdvance, aVal));
  // Without advance the value is read but the current number stays.
  EXPECT_EQ(1, aPR.CurrentNumber());

  EXPECT_EQ(IGESData_ReadOwn, aPR.Stage());
  // Three steps lead from the own parameters through associativities and properties to the end.
  // The two further calls leave the stage there.
  for (Standard_Integer i = 0; i < 5; ++i)
    aPR.NextStage();
  EXPECT_EQ(IGESData_ReadEnd, aPR.Stage());
  aPR.Clear();
  EXPECT_EQ(IGESData_ReadOwn, aPR.Stage());

  aPR.AddFail("bad");
  EXPECT_TRUE(aPR.HasFailed());
  // Mend turns the fail into a warning, so the reader no longer counts as failed.
  aPR.Mend("Fixed");
  EXPECT_FALSE(aPR.HasFailed());
  EXPECT_EQ(0, aR.myCheck->NbFails());
  EXPECT_EQ(1, aR.myCheck->NbWarnings());
}

TEST(IGESData_Core_ParamReader, CursorTerms)
{
  IGESData_ParamCursor aPC(5, 4, 3);
  // One past the last parameter: 5 + 4 * 3 = 17.
  EXPECT_EQ(17, aPC.Limit());
  EXPECT_EQ(3, aPC.TermSize());
  // Takes the first two of the three parameters of a term. One is still to come, so the cursor
  // must not advance yet.
  aPC.SetXY(Standard_True);
  EXPECT_EQ(0, aPC.Offset());
  EXPECT_FALSE(aPC.Advance());
  // The third parameter, at offset 2, completes the term and turns the advance on. A further part
  // has no room left and raises.
  aPC.SetOne(Standard_True);
  EXPECT_EQ(2, aPC.Offset());
  EXPECT_TRUE(aPC.Advance());
  EXPECT_THROW(aPC.SetOne(), Interface_InterfaceError);
  // 10 + INT_MAX * 2 does not fit an int, so the limit stops at INT_MAX.
  EXPECT_EQ(INT_MAX, IGESData_ParamCursor(10, INT_MAX, 2).Limit());
}

TEST(IGESData_Core_ReaderData, RecordsAndDirectoryParts)
{
  Handle(IGESData_IGESReaderData) aData = new IGESData_IGESReaderData(3, 0);
  EXPECT_EQ(3, aData->NbEntities());
  // Gives the record after the given one, and 0 once there is none; starting from 0 therefore
  // visits them all.
  EXPECT_EQ(1, aData->FindNextRecord(0));
  EXPECT_EQ(3, aData->FindNextRecord(2));
  EXPECT_EQ(0, aData->FindNextRecord(3));
  // The type is the first integer and the form the last of the seventeen.
  aData->SetDirPart(2, 126, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 126, 0, 0, 2, 1, "", "", " LBL 8 ", "        ");
  EXPECT_EQ(126, aData->DirType(2).Type());
  EXPECT_EQ(1, aData->DirType(2).Form());
  // Counted from 0, so v[1] is the second integer and v[15] the sixteenth.
  Standard_Integer   v[17];
  // Eight characters, the width of a directory field, and the closing zero.
  Standard_Character aRes1[9], aRes2[9], aLabel[9], aSub[9];
  aData->DirValues(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                   v[15], v[16], aRes1, aRes2, aLabel, aSub);
  EXPECT_EQ(3, v[1]);
  EXPECT_EQ(2, v[15]);
  // Blanks are part of the stored label; it is not trimmed.
  EXPECT_STREQ(" LBL 8 ", aLabel);
  EXPECT_STREQ("        ", aSub);
  EXPECT_STREQ("", aRes1);
  EXPECT_THROW(aData->DirPart(4), Standard_OutOfRange);
  EXPECT_THROW(aData->DirType(-1), Standard_OutOfRange);

  IGESData_DirPart aPart;
  // Seventeen different integers would reveal any swap. The first and last strings have nine
  // characters and must be cut to eight, or they would overrun the arrays above.
  aPart.Init(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "RESERVED1", "R2", "LABEL", "12345678X");
  aPart.Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
               v[16], aRes1, aRes2, aLabel, aSub);
  EXPECT_STREQ("RESERVED", aRes1);
  EXPECT_STREQ("12345678", aSub);
  EXPECT_EQ(17, aPart.Type().Form());

  Handle(IGESData_IGESReaderData) anEmpty = new IGESData_IGESReaderData(0, 0);
  EXPECT_EQ(0, anEmpty->NbEntities());
  EXPECT_EQ(0, anEmpty->FindNextRecord(0));
  // Record 0 can be asked for even when there are no entities, unlike a number past the last
  // record or a negative one.
  EXPECT_NO_THROW(anEmpty->DirPart(0));
}
