// The parametric spline and rational B-spline curves and surfaces read
// from small files: values, records written back, checks, copies and dumps,
// and the files whose counts, lists or values cannot be used.
#include "IGESGeom_TestRecords.hxx"

#include <IGESData_TransfEntity.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESGeom_SplineSurface.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

using namespace IGESGeomTest;

// ---------------------------------------------------------------- B-spline curve

TEST(IGESGeom_BSplineCurve, ReadsInFileOrderAndWritesTheSameRecord)
{
  // K = 3, M = 2: 7 knots from index -2, 4 weights and 4 poles from 0.
  const std::string aText = "126,3,2,0,0,0,0,0.,0.,0.,0.5,1.,1.,1.,1.,2.,1.,1.,0.,0.,0.,1.,1.,0.,2.,1.,0.,3.,0.,0.,"
                            "0.,1.,0.,0.,1.;";
  const Handle(IGESData_IGESModel) aModel = Read({{126, 0, aText}});
  ASSERT_FALSE(aModel.IsNull());
  // The fails come before the bar and the warnings after it, so a lone bar means that there is
  // neither. "XSTEP_97|" is one fail and "|XSTEP_104" one warning.
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_BSplineCurve) aCurve = Get<IGESGeom_BSplineCurve>(aModel);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(3, aCurve->UpperIndex());
  EXPECT_EQ(2, aCurve->Degree());
  // A curve has K + M + 2 knots, here 3 + 2 + 2 = 7, indexed from -M to K + 1, so from -2 to 4.
  // The fourth knot of the text, 0.5, is therefore Knot(1), and Knot(5) is already out of range.
  EXPECT_EQ(7, aCurve->NbKnots());
  EXPECT_EQ(0.0, aCurve->Knot(-2));
  EXPECT_EQ(0.5, aCurve->Knot(1));
  EXPECT_EQ(1.0, aCurve->Knot(4));
  EXPECT_EQ(4, aCurve->NbPoles());
  // Weights and poles share the indices 0 to K: Weight(1) is the second weight of the text, and
  // Pole(4) does not exist.
  EXPECT_EQ(2.0, aCurve->Weight(1));
  EXPECT_TRUE(aCurve->Pole(2).IsEqual(gp_Pnt(2.0, 1.0, 0.0), 0.0));
  EXPECT_EQ(1.0, aCurve->UMax());
  EXPECT_TRUE(aCurve->Normal().IsEqual(gp_XYZ(0.0, 0.0, 1.0), 0.0));
  // Standard_False asks for the answer worked out from the weights, Standard_True for the flag as
  // stored. Weights 1, 2, 1, 1 are not all equal, so the curve is rational.
  EXPECT_FALSE(aCurve->IsPolynomial(Standard_False));
  EXPECT_THROW(aCurve->Knot(5), Standard_OutOfRange);
  EXPECT_THROW(aCurve->Pole(4), Standard_OutOfRange);
  EXPECT_EQ(aText, Written(aModel).front());
  EXPECT_EQ("|", CheckMessages(aModel));
}

namespace
{
// A B-spline curve of upper index 1 and degree 1 (4 knots, 2 weights, 2
// poles) with the given flags, weights, poles and tail (UMin, UMax and the
// normal, or less).
std::string curve126(const std::string& theFlags,
                     const std::string& theWeights,
                     const std::string& thePoles,
                     const std::string& theTail)
{
  // Degree 1 with upper index 1 needs 1 + 1 + 2 = 4 knots, here 0, 0, 1, 1 at the indices -1 to 2.
  // The commas are added here, so the parts must not begin or end with one. theFlags holds four
  // integers, and the third is the polynomial flag.
  return "126,1,1," + theFlags + ",0.,0.,1.,1.," + theWeights + "," + thePoles + "," + theTail + ";";
}

const std::string THE_POLES = "0.,0.,0.,1.,0.,0.";
const std::string THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;"; // translation (1,2,3)

// A model holding theEnt only, as an application would build it.
Handle(IGESData_IGESModel) modelOf(const Handle(IGESData_IGESEntity)& theEnt)
{
  // The entity comes from no file here, so the package is initialised by hand before a tool has to
  // deal with the entity.
  IGESGeom::Init();
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->AddEntity(theEnt);
  return aModel;
}
} // namespace

TEST(IGESGeom_BSplineCurve, PolynomialFlagIsWrittenFromTheWeights)
{
  // Flags 0,0,0,0 but equal weights: written back as polynomial, while the
  // entity as read keeps its stored flag; the copy takes the computed one.
  const Handle(IGESData_IGESModel) aModel = Read({{126, 0, curve126("0,0,0,0", "1.,1.", THE_POLES, "0.,1.,0.,0.,0.")}});
  const Handle(IGESGeom_BSplineCurve) aCurve = Get<IGESGeom_BSplineCurve>(aModel);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_FALSE(aCurve->IsPolynomial(Standard_True));
  EXPECT_TRUE(aCurve->IsPolynomial(Standard_False));
  EXPECT_EQ(curve126("0,0,1,0", "1.,1.", THE_POLES, "0.,1.,0.,0.,0."), Written(aModel).front());
  // The dump shows the stored flag, so it says Rational for the same curve whose written record
  // says polynomial. Reading leaves the entity untouched; the flag is worked out when the record
  // is written.
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 4).find("Open  NonPeriodic  Rational"));
  EXPECT_TRUE(Get<IGESGeom_BSplineCurve>(CopyOf(aModel))->IsPolynomial(Standard_True));
}

TEST(IGESGeom_BSplineCurve, UnusableCountsLeaveAnEmptyCurveThatEveryToolHandles)
{
  struct Case
  {
    const char* myText;
    const char* myMessages;
  };
  // For K = 1 and M = 1 the lists take 4 knots, 2 weights and 6 coordinates, 12 reals in all. A
  // bad upper index, or a file too short for the lists, gives XSTEP_97; a bad degree gives
  // XSTEP_98. In the last case the 12 reals would do for degree 1, but the degree asks for
  // 2,000,000,003 knots.
  const Case aCases[] = {
      // 2,000,000,001 poles asked for, six parameters given: refused before
      // anything is made.
      {"126,2000000000,1,0,0,1,0,0.;", "XSTEP_97|"},
      // Two knots of four, no weight, no pole.
      {"126,1,1,0,0,1,0,0.,0.;", "XSTEP_97|"},
      {"126,-1,1,0,0,1,0,0.,0.,1.,0.,1.;", "XSTEP_97|"},
      {"126,1HX,1,0,0,0,0,0.,0.,1.,1.,1.,1.;", "XSTEP_97|"},
      {"126,1,-3,0,0,1,0,0.,0.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.;", "XSTEP_98|"},
      {"126,1,2000000000,0,0,1,0,0.,0.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.;", "XSTEP_98|"},
  };
  for (const Case& aCase : aCases)
  {
    // The text of the case is added to the message of a failing expectation, which would otherwise
    // not tell which round of the loop it belongs to.
    SCOPED_TRACE(aCase.myText);
    const Handle(IGESData_IGESModel) aModel = Read({{126, 0, aCase.myText}});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    const Handle(IGESGeom_BSplineCurve) aCurve = Get<IGESGeom_BSplineCurve>(aModel);
    ASSERT_FALSE(aCurve.IsNull());
    // The entity is still given its type, so tools that go by the type number recognise it
    // although its lists are empty.
    EXPECT_EQ(126, aCurve->TypeNumber());
    EXPECT_EQ(0, aCurve->NbPoles());
    EXPECT_EQ(0, aCurve->NbKnots());
    EXPECT_EQ(0, aCurve->NbWeights());
    // With no weights there is nothing to complain about: the check has to cope with the empty
    // list and not report a bad weight on top of the read fail.
    EXPECT_FALSE(Has(Keys(CheckOf(aModel, 1)), "XSTEP_104"));
    EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("Control Points (Poles) :  (Empty List)"));
    // Each tool is run on the empty curve, since a loop that trusted the counts of the file
    // instead of the lists would go wrong here.
    RunEverything(aModel);
  }
}

TEST(IGESGeom_BSplineCurve, BadValuesAreReportedAndLaterValuesKeepTheirPlaces)
{
  // The second pole has a text: it fails with its key and is (0,0,0), not
  // a repetition of the first; UMin, UMax and the normal are read at their
  // own places.
  {
    const Handle(IGESData_IGESModel) aModel =
        Read({{126, 0, curve126("0,0,0,0", "1.,1.", "5.,5.,5.,1HX,2.,2.", "0.,1.,0.,0.,1.")}});
    const Handle(IGESGeom_BSplineCurve) aCurve = Get<IGESGeom_BSplineCurve>(aModel);
    // One bad coordinate gives one fail for its pole, and its two good neighbours, 2. and 2., are
    // given up with it.
    EXPECT_EQ("XSTEP_105|", ReadMessages(aModel));
    EXPECT_TRUE(aCurve->Pole(0).IsEqual(gp_Pnt(5.0, 5.0, 5.0), 0.0));
    EXPECT_TRUE(aCurve->Pole(1).IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0));
    EXPECT_EQ(1.0, aCurve->UMax());
    EXPECT_TRUE(aCurve->Normal().IsEqual(gp_XYZ(0.0, 0.0, 1.0), 0.0));
  }
  // A knot and a weight that are texts.
  {
    const Handle(IGESData_IGESModel) aModel =
        Read({{126, 0, "126,1,1,0,0,0,0,0.,1HK,1.,1.,1HW,2.," + THE_POLES + ",0.,1.,0.,0.,1.;"}});
    const Handle(IGESGeom_BSplineCurve) aCurve = Get<IGESGeom_BSplineCurve>(aModel);
    // The keys come in the order of the lists: the knot first, then the weight.
    EXPECT_EQ("XSTEP_103 XSTEP_104|", ReadMessages(aModel));
    // Knots start at index -1, so the text in second place is Knot(0), which becomes 0. Knot(2),
    // Weight(1) and the second pole lie behind the texts and show that the reader kept its place.
    EXPECT_EQ(0.0, aCurve->Knot(0));
    EXPECT_EQ(1.0, aCurve->Knot(2));
    EXPECT_EQ(2.0, aCurve->Weight(1));
    EXPECT_TRUE(aCurve->Pole(1).IsEqual(gp_Pnt(1.0, 0.0, 0.0), 0.0));
  }
  // The normal is optional coordinate by coordinate.
  {
    const Handle(IGESData_IGESModel) aModel = Read({{126, 0, curve126("1,0,0,0", "1.,1.", THE_POLES, "0.,1.,5.")},
                                                    {126, 0, curve126("1,0,0,0", "1.,1.", THE_POLES, "0.,1.")}});
    EXPECT_EQ("|", ReadMessages(aModel, 1));
    EXPECT_EQ("|", ReadMessages(aModel, 2));
    // The tail ends after the X of the normal, or before the normal. What is missing becomes 0
    // without a message, unlike a pole, whose three coordinates are all needed.
    EXPECT_TRUE(Get<IGESGeom_BSplineCurve>(aModel, 1)->Normal().IsEqual(gp_XYZ(5.0, 0.0, 0.0), 0.0));
    EXPECT_TRUE(Get<IGESGeom_BSplineCurve>(aModel, 2)->Normal().IsEqual(gp_XYZ(0.0, 0.0, 0.0), 0.0));
  }
}

TEST(IGESGeom_BSplineCurve, CheckOfWeightsAndNormal)
{
  struct Case
  {
    std::string myText;
    const char* myMessages;
  };
  // The normal is judged when the first flag is 1; the same zero normal under flag 0 gives no
  // message. Three coordinates of 0.01 give 3 * 0.0001 = 0.0003, below the limit of 0.001, hence
  // the warning; a single 0.1 gives 0.01 and passes. Neither normal has unit length, so length 1
  // is not what is tested.
  const Case aCases[] = {
      {curve126("0,0,0,0", "1.,0.", THE_POLES, "0.,1.,0.,0.,1."), "XSTEP_104|"},
      {curve126("0,0,0,0", "-1.,-2.", THE_POLES, "0.,1.,0.,0.,1."), "XSTEP_104|"}, // one fail only
      // Squared lengths 0.0003 and 0.01 against 0.001.
      {curve126("1,0,0,0", "1.,1.", THE_POLES, "0.,1.,0.01,0.01,0.01"), "|XSTEP_109"},
      {curve126("1,0,0,0", "1.,1.", THE_POLES, "0.,1.,0.,0.,0.1"), "|"},
      {curve126("0,0,0,0", "1.,1.", THE_POLES, "0.,1.,0.,0.,0."), "|"},
      // Decreasing knots.
      {"126,1,1,0,0,0,0,0.,1.,0.5,1.,1.,1.," + THE_POLES + ",0.,1.,0.,0.,1.;", "XSTEP_103|"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myText);
    const Handle(IGESData_IGESModel) aModel = Read({{126, 0, aCase.myText}});
    // None of these values stops the reading: weights that are not positive and knots that
    // decrease are stored as given and left to the check.
    EXPECT_EQ("|", ReadMessages(aModel));
    EXPECT_EQ(aCase.myMessages, CheckMessages(aModel));
  }
}

TEST(IGESGeom_BSplineCurve, CopyKeepsTheFormAndDuplicatesTheLists)
{
  const std::string                aText  = curve126("0,0,0,0", "1.,2.", THE_POLES, "0.,1.,0.,0.,1.");
  const Handle(IGESData_IGESModel) aModel = Read({{126, 2, aText}, {126, 7, aText}});
  // SetFormNumber would refuse form 7, so the copy cannot go through it and has to take the form
  // over as it was read.
  Handle(IGESData_IGESModel)       aCopy;
  ASSERT_NO_THROW(aCopy = CopyOf(aModel));
  const Handle(IGESGeom_BSplineCurve) aSource = Get<IGESGeom_BSplineCurve>(aModel);
  const Handle(IGESGeom_BSplineCurve) aTarget = Get<IGESGeom_BSplineCurve>(aCopy);
  EXPECT_EQ(2, aTarget->FormNumber());
  EXPECT_EQ(7, Get<IGESGeom_BSplineCurve>(aCopy, 2)->FormNumber()); // read from the file, kept as it is
  // The polynomial flag is worked out again for the copy. Weights 1 and 2 differ, so it stays 0
  // and the text is the same; with equal weights the third flag would have become 1.
  EXPECT_EQ(aText, Written(aCopy).front());
  EXPECT_NE(aSource.get(), aTarget.get());
  EXPECT_EQ(2.0, aTarget->Weight(1));
}

TEST(IGESGeom_BSplineCurve, TransformedPolesAndNormal)
{
  // Under the translation (1,2,3) the poles move, the normal (a direction)
  // does not.
  Entity aCurve   = {126, 0, curve126("1,0,0,0", "1.,1.", "4.,5.,6.,1.,0.,0.", "0.,1.,0.,0.,1.")};
  // 3 is the directory number of the second entity (2 * 2 - 1), the matrix, which may stand behind
  // the curve that uses it.
  aCurve.myTransf = 3;
  const Handle(IGESData_IGESModel)    aModel = Read({aCurve, {124, 0, THE_SHIFT}});
  const Handle(IGESGeom_BSplineCurve) anEnt  = Get<IGESGeom_BSplineCurve>(aModel);
  ASSERT_TRUE(anEnt->HasTransf());
  // (4, 5, 6) + (1, 2, 3) = (5, 7, 9), and for the second pole (1, 0, 0) + (1, 2, 3) = (2, 2, 3).
  EXPECT_TRUE(anEnt->TransformedPole(0).IsEqual(gp_Pnt(5.0, 7.0, 9.0), 1.0e-15));
  EXPECT_TRUE(anEnt->TransformedPole(1).IsEqual(gp_Pnt(2.0, 2.0, 3.0), 1.0e-15));
  const std::string aDump   = Dump(aModel, 1, 6);
  const std::size_t aNormal = aDump.find("Unit Normal : ");
  ASSERT_NE(std::string::npos, aNormal);
  // The line of the normal is cut out first, because the poles print a Transformed label of their
  // own further on and the search must not run into it.
  const std::string aLine  = aDump.substr(aNormal, aDump.find('\n', aNormal) - aNormal);
  const std::size_t aSplit = aLine.find("  Transformed :");
  ASSERT_NE(std::string::npos, aSplit);
  // "Unit Normal : " has 14 characters and "  Transformed :" has 15, so the two pieces are just
  // the triples before and after the label. Whoever changes either label has to change these
  // numbers with it.
  EXPECT_EQ(aLine.substr(14, aSplit - 14), aLine.substr(aSplit + 15)); // the same triple printed twice
  EXPECT_NE(std::string::npos, aDump.find("\n Transformed :"));
  // Below level 6 the poles do not hide that a transformation exists: the label stays and a hint
  // takes the place of the values.
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("\n Transformed : [ask level > 5]"));
}

TEST(IGESGeom_BSplineCurve, InitAndAccessors)
{
  // Arrays that fit K = 1 and M = 1: knots from -1 to 2, weights and poles from 0 to 1. aThree has
  // one pole too many.
  Handle(TColStd_HArray1OfReal) aKnots   = new TColStd_HArray1OfReal(-1, 2, 0.0);
  Handle(TColStd_HArray1OfReal) aWeights = new TColStd_HArray1OfReal(0, 1, 1.0);
  Handle(TColgp_HArray1OfXYZ)   aPoles   = new TColgp_HArray1OfXYZ(0, 1);
  Handle(TColgp_HArray1OfXYZ)   aThree   = new TColgp_HArray1OfXYZ(0, 2);
  Handle(IGESGeom_BSplineCurve) aCurve   = new IGESGeom_BSplineCurve();
  const gp_XYZ                  aNormal(0.0, 0.0, 1.0);
  EXPECT_THROW(aCurve->Init(1, 1, 0, 0, 0, 0, aKnots, aWeights, aThree, 0.0, 1.0, aNormal), Standard_DimensionMismatch);
  // Degree 2 would need five knots starting at -2, and these are four from -1. The call before it
  // fails on three poles where K = 1 allows two.
  EXPECT_THROW(aCurve->Init(1, 2, 0, 0, 0, 0, aKnots, aWeights, aPoles, 0.0, 1.0, aNormal), Standard_DimensionMismatch);
  // Both refusals came before the first member was set, so a failed Init leaves the new curve as
  // it was.
  EXPECT_EQ(0, aCurve->TypeNumber()); // nothing stored
  // Without poles anything is accepted.
  EXPECT_NO_THROW(aCurve->Init(5, 1, 0, 0, 0, 0, aKnots, aWeights, Handle(TColgp_HArray1OfXYZ)(), 0.0, 1.0, aNormal));
  aCurve->Init(1, 1, 0, 0, 0, 0, aKnots, aWeights, aPoles, 0.0, 1.0, aNormal);
  EXPECT_EQ(126, aCurve->TypeNumber());
  // The curve keeps the caller's array and not a copy: changing the weight after Init changes the
  // answer. Without an argument IsPolynomial works from the weights, with a tolerance that lets
  // 1e-11 pass and not 1e-9.
  aWeights->SetValue(1, 1.0 + 1.0e-11);
  EXPECT_TRUE(aCurve->IsPolynomial());
  aWeights->SetValue(1, 1.0 + 1.0e-9);
  EXPECT_FALSE(aCurve->IsPolynomial());
  // 5 is accepted and 6 is refused, and the later Init shows that the form is not reset together
  // with the other data.
  EXPECT_THROW(aCurve->SetFormNumber(6), Standard_OutOfRange);
  aCurve->SetFormNumber(5);
  EXPECT_EQ(5, aCurve->FormNumber());
  aCurve->Init(1, 1, 0, 0, 0, 0, aKnots, aWeights, aPoles, 0.0, 1.0, aNormal);
  EXPECT_EQ(5, aCurve->FormNumber()); // Init keeps the form
}

// ---------------------------------------------------------------- B-spline surface

namespace
{
// K1 = K2 = 1, M1 = M2 = 1 with the given four weights and the tail.
std::string surface128(const std::string& theWeights, const std::string& theTail)
{
  // After the counts 1, 1, 1, 1 come five flags, four U knots and four V knots, each 0, 0, 1, 1.
  // The poles are the corners of the unit square in the order (0,0), (1,0), (0,1), (1,1), and the
  // weights follow that same order.
  return "128,1,1,1,1,0,0,0,0,0,0.,0.,1.,1.,0.,0.,1.,1.," + theWeights + ",0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.," +
         theTail + ";";
}
} // namespace

TEST(IGESGeom_BSplineSurface, ReadsWithUFastestAndWritesTheSameRecord)
{
  // K1 = 1, K2 = 2: 4 U knots, 5 V knots, 6 weights and 6 poles, U index
  // varying fastest; pole (i, j) is (i, j, i + j).
  std::vector<std::string> aPoles;
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 1; ++i)
      aPoles = aPoles +
               std::vector<std::string>{std::to_string(i) + ".", std::to_string(j) + ".", std::to_string(i + j) + "."};
  const std::string aText =
      "128,1,2,1,1,0,0,0,0,0,0.,0.,1.,1.,0.,0.,0.5,1.,1.,1.,2.,3.,4.,5.,6.," + Join(aPoles) + ",0.,1.,0.,1.;";
  const Handle(IGESData_IGESModel) aModel = Read({{128, 0, aText}});
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_BSplineSurface) aSurf = Get<IGESGeom_BSplineSurface>(aModel);
  ASSERT_FALSE(aSurf.IsNull());
  // The knots are counted as for a curve, direction by direction: 1 + 1 + 2 = 4 in U and 2 + 1 + 2
  // = 5 in V. Both lists start at -1, so the third V knot, 0.5, is KnotV(1).
  EXPECT_EQ(4, aSurf->NbKnotsU());
  EXPECT_EQ(5, aSurf->NbKnotsV());
  EXPECT_EQ(0.5, aSurf->KnotV(1));
  EXPECT_EQ(2, aSurf->NbPolesU());
  EXPECT_EQ(3, aSurf->NbPolesV());
  // Weight (i, j) is found at place 2 j + i, counted from 0: (1, 0) at place 1 is 2, (0, 1) at
  // place 2 is 3, (1, 2) at place 5 is 6. With V varying fastest, (1, 0) would have been 4.
  EXPECT_EQ(2.0, aSurf->Weight(1, 0));
  EXPECT_EQ(3.0, aSurf->Weight(0, 1));
  EXPECT_EQ(6.0, aSurf->Weight(1, 2));
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 1; ++i)
      EXPECT_TRUE(aSurf->Pole(i, j).IsEqual(gp_Pnt(i, j, i + j), 0.0));
  EXPECT_EQ(1.0, aSurf->VMax());
  EXPECT_EQ(aText, Written(aModel).front());
  EXPECT_EQ("|", CheckMessages(aModel));
  // Level 4 asks for more; level 5 lists the weights by rows and the poles.
  const std::string aDump4 = Dump(aModel, 1, 4), aDump5 = Dump(aModel, 1, 5);
  EXPECT_NE(std::string::npos, aDump4.find(" Knots in  U :  (-1 - 2) [content : ask level > 4]"));
  EXPECT_NE(std::string::npos, aDump4.find("(Row :0 - 1 ; Col :0 - 2) [content : ask level > 4]"));
  EXPECT_NE(std::string::npos, aDump4.find("Control Points (Poles) :  [ content : ask level > 4 ]"));
  EXPECT_NE(std::string::npos, aDump5.find("Row 1:["));
  EXPECT_NE(std::string::npos, aDump5.find("  -  [1,2]: "));
  // The surface has no matrix, so even the full list of poles has no transformed part.
  EXPECT_EQ(std::string::npos, aDump5.find("Transformed"));
}

TEST(IGESGeom_BSplineSurface, SmallWeightsAreReplacedWithAWarning)
{
  struct Case
  {
    const char* myWeights;
    const char* myMessages;
    bool        myPolynomial;
  };
  // The third weight, at (0, 1), is the one under test. 1e-12, zero and a negative value are
  // refused, while 1e-8 is small but accepted. A curve with such a weight gets a fail from its
  // check; for a surface the reader steps in itself with a warning.
  const Case aCases[] = {
      {"1.,0.5,1.E-12,1.", "|XSTEP_104", true},
      {"1.,0.5,0.,1.", "|XSTEP_104", true},
      {"1.,0.5,-2.,1.", "|XSTEP_104", true},
      {"1.,0.5,1.E-08,1.", "|", false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myWeights);
    const Handle(IGESData_IGESModel) aModel = Read({{128, 0, surface128(aCase.myWeights, "0.,1.,0.,1.")}});
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    const Handle(IGESGeom_BSplineSurface) aSurf = Get<IGESGeom_BSplineSurface>(aModel);
    EXPECT_EQ(aCase.myPolynomial, aSurf->IsPolynomial(Standard_False));
    // One refused weight replaces the whole list by ones, and not just itself: the good 0.5 at (1,
    // 0) becomes 1 too, which makes the surface polynomial.
    EXPECT_EQ(aCase.myPolynomial ? 1.0 : 0.5, aSurf->Weight(1, 0));
    // The check sees the weights after their replacement, so it has nothing more to report.
    EXPECT_EQ("|", CheckMessages(aModel));
  }
}

TEST(IGESGeom_BSplineSurface, UnusableCountsLeaveAnEmptySurfaceThatEveryToolHandles)
{
  struct Case
  {
    const char* myText;
    const char* myMessages;
  };
  // In the first case 46341 * 46341 passes 2,147,483,647, the largest 32-bit integer, so a product
  // taken in that type would wrap round and could slip through a test against the file length. The
  // last case has its 8 knots but two weights of four and none of the 12 coordinates.
  const Case aCases[] = {
      // (K1+1)(K2+1) = 2,147,488,281 poles: beyond 32 bits and the file.
      {"128,46340,46340,1,1,0,0,0,0,0,0.,1.;", "XSTEP_97|"},
      {"128,-1,1,1,1,0,0,0,0,0,0.,0.,1.,1.,0.,0.,1.,1.;", "XSTEP_97|"},
      {"128,1,1HX,1,1,0,0,0,0,0,0.,0.,1.,1.,0.,0.,1.,1.;", "XSTEP_97|"},
      {"128,1,1,-1,1,0,0,0,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;",
       "XSTEP_98|"},
      {"128,1,1,1,1,0,0,0,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.;", "XSTEP_97|"}, // no room for the poles
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myText);
    const Handle(IGESData_IGESModel) aModel = Read({{128, 0, aCase.myText}});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    const Handle(IGESGeom_BSplineSurface) aSurf = Get<IGESGeom_BSplineSurface>(aModel);
    ASSERT_FALSE(aSurf.IsNull());
    // As with the curve, an unusable record still gives a typed entity with empty lists, and not a
    // null handle.
    EXPECT_EQ(128, aSurf->TypeNumber());
    EXPECT_EQ(0, aSurf->NbPolesU());
    EXPECT_EQ(0, aSurf->NbKnotsU());
    // With no weights to look at, the computed answer has to agree with the stored flag, and
    // asking for it must not fail.
    EXPECT_TRUE(aSurf->IsPolynomial(Standard_False) == aSurf->IsPolynomial(Standard_True));
    RunEverything(aModel);
  }
}

TEST(IGESGeom_BSplineSurface, ParameterRangeAndWhatFollowsIt)
{
  struct Case
  {
    const char* myTail;
    const char* myMessages;
    double      myRange[4];
  };
  // A bad bound is set to 0 and reported by XSTEP_106 in the U range or XSTEP_107 in the V range,
  // and the bounds after it keep their places. What follows the range counts separately: a stray
  // real gives a warning, a text gives a fail, and neither touches the four bounds.
  const Case aCases[] = {
      // A failed UMin does not shift UMax, VMin and VMax.
      {"1HA,1.,0.,1.", "XSTEP_106|", {0.0, 1.0, 0.0, 1.0}},
      {"0.,1.,1HA,2.", "XSTEP_107|", {0.0, 1.0, 0.0, 2.0}},
      {"0.,1.,0.,1.,7.5", "|XSTEP_159", {0.0, 1.0, 0.0, 1.0}},
      // After a text the place is lost: no pointer group is read.
      {"0.,1.,0.,1.,1HT,1,3", "XSTEP_158|", {0.0, 1.0, 0.0, 1.0}},
      // An integer starts the pointer groups (here empty).
      {"0.,1.,0.,1.,0,0", "|", {0.0, 1.0, 0.0, 1.0}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myTail);
    const Handle(IGESData_IGESModel) aModel = Read({{128, 0, surface128("1.,1.,1.,1.", aCase.myTail)}});
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    const Handle(IGESGeom_BSplineSurface) aSurf = Get<IGESGeom_BSplineSurface>(aModel);
    EXPECT_EQ(aCase.myRange[0], aSurf->UMin());
    EXPECT_EQ(aCase.myRange[1], aSurf->UMax());
    EXPECT_EQ(aCase.myRange[2], aSurf->VMin());
    EXPECT_EQ(aCase.myRange[3], aSurf->VMax());
  }
}

TEST(IGESGeom_BSplineSurface, CopyKeepsTheFormAndCheckFindsBadWeights)
{
  const std::string                aText  = surface128("1.,2.,1.,1.", "0.,1.,0.,1.");
  const Handle(IGESData_IGESModel) aModel = Read({{128, 4, aText}, {128, 12, aText}});
  Handle(IGESData_IGESModel)       aCopy;
  // Form 12 is carried over as read, although the setter refuses 10 further down; a copy made
  // through the setter would throw here.
  ASSERT_NO_THROW(aCopy = CopyOf(aModel));
  EXPECT_EQ(4, Get<IGESGeom_BSplineSurface>(aCopy, 1)->FormNumber());
  EXPECT_EQ(12, Get<IGESGeom_BSplineSurface>(aCopy, 2)->FormNumber());
  EXPECT_EQ(aText, Written(aCopy).front());
  EXPECT_NE(Get<IGESGeom_BSplineSurface>(aModel)->Pole(1, 1).X(), 5.0);

  // A negative weight given by an application is accepted by Init and
  // found by the check, once.
  const Handle(IGESGeom_BSplineSurface) aSource  = Get<IGESGeom_BSplineSurface>(aModel);
  Handle(TColStd_HArray2OfReal)         aWeights = new TColStd_HArray2OfReal(0, 1, 0, 1, 1.0);
  aWeights->SetValue(1, 1, -1.0);
  aWeights->SetValue(0, 1, -1.0);
  Handle(TColStd_HArray1OfReal)   aKnots = new TColStd_HArray1OfReal(-1, 2, 0.0);
  Handle(TColgp_HArray2OfXYZ)     aPoles = new TColgp_HArray2OfXYZ(0, 1, 0, 1);
  Handle(IGESGeom_BSplineSurface) aSurf  = new IGESGeom_BSplineSurface();
  // One array of equal knots serves both directions: equal knots are no fault for the check, so
  // the weights are left as the single thing to report.
  aSurf->Init(1, 1, 1, 1, 0, 0, 0, 0, 0, aKnots, aKnots, aWeights, aPoles, 0.0, 1.0, 0.0, 1.0);
  // The reader would have replaced these weights by ones, so a negative weight reaches the check
  // when the surface is built by Init. Two of the four are negative, yet one fail is given.
  EXPECT_EQ("XSTEP_104|", CheckMessages(modelOf(aSurf)));
  // Decreasing V knots, read from a file.
  const Handle(IGESData_IGESModel) aBackwards = Read(
      {{128, 0,
        "128,1,1,1,1,0,0,0,0,0,0.,0.,1.,1.,0.,1.,0.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;"}});
  // The V knots 0, 1, 0, 1 go down once. The reader takes them without a word and the check finds
  // them, as with the curve.
  EXPECT_EQ("|", ReadMessages(aBackwards));
  EXPECT_EQ("XSTEP_103|", CheckMessages(aBackwards));
  // Shapes that do not agree.
  Handle(TColgp_HArray2OfXYZ) aWide = new TColgp_HArray2OfXYZ(0, 1, 0, 2);
  // Two by three poles do not match two by two weights. The null array of the next call is refused
  // as well, while the Init of a curve accepts missing poles.
  EXPECT_THROW(aSurf->Init(1, 1, 1, 1, 0, 0, 0, 0, 0, aKnots, aKnots, aWeights, aWide, 0.0, 1.0, 0.0, 1.0),
               Standard_DimensionMismatch);
  EXPECT_THROW(aSurf->Init(1, 1, 1, 1, 0, 0, 0, 0, 0, aKnots, aKnots, aWeights, Handle(TColgp_HArray2OfXYZ)(), 0.0, 1.0,
                           0.0, 1.0),
               Standard_DimensionMismatch);
  EXPECT_THROW(aSurf->SetFormNumber(10), Standard_OutOfRange);
}

// ---------------------------------------------------------------- spline curve

namespace
{
// The reals theFirst., theFirst+1., ... (theNb of them).
std::vector<std::string> counting(const int theFirst, const int theNb)
{
  // The closing point makes each value a real in the file: counting(0, 3) gives 0., 1. and 2., and
  // not integers, which the reader may treat in another way.
  std::vector<std::string> aRes;
  for (int i = 0; i < theNb; ++i)
    aRes.push_back(std::to_string(theFirst + i) + ".");
  return aRes;
}
} // namespace

TEST(IGESGeom_SplineCurve, ReadsSegmentsInFileOrderAndWritesTheSameRecord)
{
  // N = 2: 3 break points, then 12 coefficients per segment (the values 1
  // to 24), then the 12 terminal values (25 to 36).
  const std::string                aText  = "112,3,2,3,2," + Join(counting(0, 3) + counting(1, 36)) + ";";
  // The four integers after the type are the spline type 3, the continuity 2, the dimension 3 and
  // the number of segments 2. Then come 3 + 2 * 12 + 12 = 39 reals, which is counting(0, 3)
  // followed by counting(1, 36).
  const Handle(IGESData_IGESModel) aModel = Read({{112, 0, aText}});
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_SplineCurve) aCurve = Get<IGESGeom_SplineCurve>(aModel);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(2, aCurve->NbSegments());
  // Break points are counted from 1, and there is one more than there are segments, so the third
  // is the last.
  EXPECT_EQ(2.0, aCurve->BreakPoint(3));
  Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  // Each segment holds four X, four Y and four Z coefficients. Segment 2 starts after 12 values,
  // so its X part is 13 to 16; the Y part of segment 1 starts at 5.
  aCurve->XCoordPolynomial(2, aA, aB, aC, aD); // the 13th to 16th values after the break points
  EXPECT_EQ(13.0, aA);
  EXPECT_EQ(16.0, aD);
  aCurve->YCoordPolynomial(1, aA, aB, aC, aD);
  EXPECT_EQ(5.0, aA);
  // The terminal values use the same order, X 25 to 28, Y 29 to 32 and Z 33 to 36, but belong to
  // the end of the curve and not to a segment.
  aCurve->ZValues(aA, aB, aC, aD);
  EXPECT_EQ(33.0, aA);
  EXPECT_EQ(36.0, aD);
  EXPECT_THROW(aCurve->XCoordPolynomial(3, aA, aB, aC, aD), Standard_OutOfRange);
  EXPECT_EQ(aText, Written(aModel).front());
  EXPECT_EQ("|", CheckMessages(aModel));
  EXPECT_NE(std::string::npos,
            Dump(aModel, 1, 4)
                .find("Segment Break Points :  (Count : 3) [content : ask level > 4] [ also ask level > 4 "
                      "for X-Y-Z Polynomials ]\n"));
  const std::string aDump5 = Dump(aModel, 1, 5);
  EXPECT_NE(std::string::npos, aDump5.find("Segment 2 :\t    X\t\t   Y\t\tZ"));
  EXPECT_NE(std::string::npos, aDump5.find(" 3rd Der./3!   \t"));
}

TEST(IGESGeom_SplineCurve, UnusableSegmentCountsLeaveAnEmptyCurve)
{
  // Thirteen reals are too few even for one segment, which takes 2 break points, 12 coefficients
  // and 12 terminal values, 26 in all. The counts listed below are refused with one and the same
  // key.
  const std::string aTail = Join(Repeat("0.", 13)) + ";";
  for (const char* aCount : {"0", "-1", "1HN", "2000000000"})
  {
    SCOPED_TRACE(aCount);
    const Handle(IGESData_IGESModel) aModel = Read({{112, 0, std::string("112,3,2,3,") + aCount + "," + aTail}});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ("XSTEP_94|", ReadMessages(aModel));
    const Handle(IGESGeom_SplineCurve) aCurve = Get<IGESGeom_SplineCurve>(aModel);
    EXPECT_EQ(112, aCurve->TypeNumber());
    EXPECT_EQ(0, aCurve->NbSegments());
    EXPECT_EQ(0, aCurve->NbValues());
    // The record of the empty curve ends with a segment count of 0: neither the refused count nor
    // the zeros behind it are written back.
    EXPECT_EQ("112,3,2,3,0;", Written(aModel).front());
    EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("Segment Break Points :  (Empty List)"));
    RunEverything(aModel);
  }
}

TEST(IGESGeom_SplineCurve, BadCoefficientKeepsTheOthersInPlace)
{
  std::vector<std::string> aValues          = counting(0, 2) + counting(1, 24);
  // Two break points and four X coefficients come first, so place 2 + 5 is the second Y
  // coefficient, whose value would have been 6.
  aValues[2 + 5]                            = "1HX"; // the second Y coefficient
  const Handle(IGESData_IGESModel)   aModel = Read({{112, 0, "112,3,2,3,1," + Join(aValues) + ";"}});
  const Handle(IGESGeom_SplineCurve) aCurve = Get<IGESGeom_SplineCurve>(aModel);
  EXPECT_EQ(1u, ReadKeys(aModel, 1).size());
  Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  aCurve->YCoordPolynomial(1, aA, aB, aC, aD);
  // A coefficient fails alone, not with its group of four as the coordinates of a pole do: 5 and 7
  // on either side of the text are kept. The Z values and the terminal values prove that nothing
  // after it was shifted.
  EXPECT_EQ(5.0, aA);
  EXPECT_EQ(0.0, aB);
  EXPECT_EQ(7.0, aC);
  aCurve->ZCoordPolynomial(1, aA, aB, aC, aD);
  EXPECT_EQ(9.0, aA);
  aCurve->XValues(aA, aB, aC, aD);
  EXPECT_EQ(13.0, aA);
}

TEST(IGESGeom_SplineCurve, Checks)
{
  // Two planar segments whose Z is constant (A = 5), then the same with
  // DZ = 1e-12 in segment 2; spline type 7; 4 dimensions.
  std::vector<std::string> aSeg = Repeat("1.", 8) + std::vector<std::string>{"5.", "0.", "0.", "0."};
  std::vector<std::string> aBad = aSeg;
  // Place 11 is the last of the twelve coefficients, the cubic term of Z, so Z is no longer
  // constant along this segment.
  aBad[11]                      = "1.E-12";
  const std::string aFlat       = Join(counting(0, 3) + aSeg + aSeg + Repeat("0.", 12)) + ";";
  const std::string aTilt       = Join(counting(0, 3) + aSeg + aBad + Repeat("0.", 12)) + ";";
  struct Case
  {
    std::string myText;
    const char* myMessages;
  };
  // Dimension 2 promises a planar curve, so Z has to be constant: even 1e-12 breaks it, and the
  // value 5 itself does no harm. The same coefficients pass with dimension 3. The last two cases
  // have a spline type of 7 and a dimension of 4.
  const Case aCases[] = {
      {"112,3,2,2,2," + aFlat, "|"},         {"112,3,2,2,2," + aTilt, "XSTEP_96|"}, {"112,3,2,3,2," + aTilt, "|"},
      {"112,7,2,3,2," + aFlat, "XSTEP_91|"}, {"112,3,2,4,2," + aFlat, "XSTEP_93|"},
  };
  for (const Case& aCase : aCases)
  {
    // The first twelve characters, such as "112,3,2,2,2,", hold the integers in which most of the
    // cases differ; the long list of reals is left out of the trace.
    SCOPED_TRACE(aCase.myText.substr(0, 12));
    const Handle(IGESData_IGESModel) aModel = Read({{112, 0, aCase.myText}});
    EXPECT_EQ("|", ReadMessages(aModel));
    EXPECT_EQ(aCase.myMessages, CheckMessages(aModel));
  }
  // Case 3 is the one with spline type 7. The dump prints the number it found and marks it, so a
  // wrong type must not be used as an index into a table of names.
  EXPECT_NE(std::string::npos,
            Dump(Read({{112, 0, aCases[3].myText}}), 1, 1).find("Spline Type          : 7  (Invalid value)"));
}

TEST(IGESGeom_SplineCurve, InitTestsInOrder)
{
  Handle(TColStd_HArray1OfReal) aBreaks  = new TColStd_HArray1OfReal(1, 3, 0.0);
  Handle(TColStd_HArray2OfReal) aThree   = new TColStd_HArray2OfReal(1, 3, 1, 4, 0.0);
  Handle(TColStd_HArray2OfReal) aTwo     = new TColStd_HArray2OfReal(1, 2, 1, 4, 0.0);
  Handle(TColStd_HArray2OfReal) aFrom0   = new TColStd_HArray2OfReal(0, 1, 1, 4, 0.0);
  Handle(TColStd_HArray1OfReal) aValues  = new TColStd_HArray1OfReal(1, 4, 0.0);
  Handle(IGESGeom_SplineCurve)  aCurve   = new IGESGeom_SplineCurve();
  // The arrays are captured by reference, so giving aThree another array later changes the X and Z
  // arguments of the next calls. An empty result means that Init accepted everything.
  const auto                    aMessage = [&](const Handle(TColStd_HArray2OfReal)& theY) -> std::string {
    try
    {
      aCurve->Init(3, 2, 3, aBreaks, aThree, theY, aThree, aValues, aValues, aValues);
    }
    catch (const Standard_DimensionMismatch& theFail)
    {
      return theFail.GetMessageString();
    }
    return "";
  };
  // X and Z have three rows and Y has two, so the lengths disagree, and that is the first test to
  // fail.
  EXPECT_EQ("IGESGeom_SplineCurve : Column Length of HArray2s in Init", aMessage(aTwo));
  // X and Z now have two rows each. aFrom0 has two as well but starts at row 0, so it passes the
  // test of lengths and is stopped by the test of lower indices.
  aThree = aTwo;
  EXPECT_EQ("IGESGeom_SplineCurve : Lower Indices of HArrays in Init", aMessage(aFrom0));
  // Two refused calls have left the curve without a type, so nothing was stored before the tests
  // were done.
  EXPECT_EQ(0, aCurve->TypeNumber());
  EXPECT_EQ("", aMessage(aTwo));
  EXPECT_EQ(112, aCurve->TypeNumber());
}

// ---------------------------------------------------------------- spline surface

namespace
{
// A spline surface of theNbU x theNbV patches whose coefficient k of the
// coordinate c (0 X, 1 Y, 2 Z) of patch (i, j) is 1000 i + 100 j + 16 c + k
// (k from 1), with the further patches as zeros.
std::vector<std::string> patches(const int theNbU, const int theNbV)
{
  std::vector<std::string> aRes;
  for (int i = 1; i <= theNbU; ++i)
  {
    for (int j = 1; j <= theNbV; ++j)
      for (int c = 0; c < 3; ++c)
        aRes = aRes + counting(1000 * i + 100 * j + 16 * c + 1, 16);
    // One further patch of 3 * 16 = 48 reals closes each row of patches, beyond the last V
    // segment.
    aRes = aRes + Repeat("0.", 48);
  }
  // A whole further row follows the last U segment, with theNbV + 1 patches. For 1 x 2 patches
  // this gives 96 + 48 + 144 = 288 reals, the same as (1 + 1) * (2 + 1) * 48.
  return aRes + Repeat("0.", 48 * (theNbV + 1));
}
} // namespace

TEST(IGESGeom_SplineSurface, ReadsPatchesRowByRowAndWritesTheSameRecord)
{
  // M = 1, N = 2: 2 + 3 break points, 2 patches of 48, 48 skipped after
  // the row and 144 at the end: 293 reals.
  const std::vector<std::string> aReals = counting(0, 2) + counting(0, 3) + patches(1, 2);
  // A wrong length of the input would make the expectations below meaningless, so the test stops
  // here if the helper and the count above disagree.
  ASSERT_EQ(293u, aReals.size());
  const std::string                aText  = "114,3,1,1,2," + Join(aReals) + ";";
  const Handle(IGESData_IGESModel) aModel = Read({{114, 0, aText}});
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_SplineSurface) aSurf = Get<IGESGeom_SplineSurface>(aModel);
  ASSERT_FALSE(aSurf.IsNull());
  EXPECT_EQ(1, aSurf->NbUSegments());
  EXPECT_EQ(2, aSurf->NbVSegments());
  EXPECT_EQ(2.0, aSurf->VBreakPoint(3));
  // The value tells its own place: 1201 is patch (1, 2), X, coefficient 1. 1132 is 1100 + 16 + 16,
  // the last Y coefficient of patch (1, 1), and 1233 is 1200 + 32 + 1, the first Z coefficient of
  // patch (1, 2).
  EXPECT_EQ(1201.0, aSurf->XPolynomial(1, 2)->Value(1));
  EXPECT_EQ(1132.0, aSurf->YPolynomial(1, 1)->Value(16));
  EXPECT_EQ(1233.0, aSurf->ZPolynomial(1, 2)->Value(1));
  // The further patches are not kept in the entity, and the writer puts zeros in their place. The
  // text comes back unchanged because they were zeros in the input too.
  EXPECT_EQ(aText, Written(aModel).front());
  EXPECT_EQ("|", CheckMessages(aModel));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("[1,2]: \nX Polynomial :  (Count : 16) : 1201 1202"));

  // M = 2, N = 1 written: 48 zeros after each row, 96 at the end.
  const std::string aTwoRows = "114,3,1,2,1," + Join(counting(0, 3) + counting(0, 2) + patches(2, 1)) + ";";
  EXPECT_EQ(aTwoRows, Written(Read({{114, 0, aTwoRows}})).front());
}

TEST(IGESGeom_SplineSurface, LastPatchCutShortIsCompletedWithZeros)
{
  // The file ends after 10 Z coefficients of the only patch.
  std::vector<std::string>         aReals = counting(0, 2) + counting(0, 2) + counting(1, 42);
  const Handle(IGESData_IGESModel) aModel = Read({{114, 0, "114,3,1,1,1," + Join(aReals) + ";"}});
  // The shortage gives a warning and not a fail, so the surface is kept. The further patches are
  // missing from this file as well, and nothing more is said about them.
  EXPECT_EQ("|XSTEP_146", ReadMessages(aModel));
  const Handle(TColStd_HArray1OfReal) aZ = Get<IGESGeom_SplineSurface>(aModel)->ZPolynomial(1, 1);
  // 16 X and 16 Y values precede the Z list, so its tenth value is 42, the last in the file, and
  // the zeros begin at the eleventh.
  EXPECT_EQ(42.0, aZ->Value(10));
  EXPECT_EQ(0.0, aZ->Value(11));
  EXPECT_EQ(0.0, aZ->Value(16));
}

TEST(IGESGeom_SplineSurface, BadCoefficientsAreDefaultedInPlace)
{
  // A text at Z coefficient 5 of the last patch: only that value is
  // defaulted, the others are read from their own places.
  {
    std::vector<std::string> aReals         = counting(0, 2) + counting(0, 2) + patches(1, 1);
    // Place 4 + 32 + 4 is behind the four break points, the 32 values of X and Y and four values
    // of Z, so the text replaces 1137.
    aReals[4 + 32 + 4]                      = "1HX";
    const Handle(IGESData_IGESModel) aModel = Read({{114, 0, "114,3,1,1,1," + Join(aReals) + ";"}});
    EXPECT_EQ("|XSTEP_146", ReadMessages(aModel));
    const Handle(TColStd_HArray1OfReal) aZ = Get<IGESGeom_SplineSurface>(aModel)->ZPolynomial(1, 1);
    EXPECT_EQ(1136.0, aZ->Value(4));
    EXPECT_EQ(0.0, aZ->Value(5));
    EXPECT_EQ(1138.0, aZ->Value(6));
    EXPECT_EQ(1148.0, aZ->Value(16));
    // The reader must not lose its place at the text and take the reals after it for the pointer
    // groups that can end a record; an entity with associativities here would show that.
    EXPECT_EQ(0, aModel->Entity(1)->NbAssociativities());
  }
  // The Z list of patch (1,1) of a 2 x 2 surface.
  {
    std::vector<std::string> aReals         = counting(0, 3) + counting(0, 3) + patches(2, 2);
    // Behind six break points and the 32 values of X and Y, this is the third Z value, 1135. In a
    // patch that is not the last one the text gives a fail, XSTEP_147, where the last patch gives
    // the warning XSTEP_146.
    aReals[6 + 32 + 2]                      = "1HX";
    const Handle(IGESData_IGESModel) aModel = Read({{114, 0, "114,3,1,2,2," + Join(aReals) + ";"}});
    EXPECT_EQ("XSTEP_147|", ReadMessages(aModel));
    const Handle(IGESGeom_SplineSurface) aSurf = Get<IGESGeom_SplineSurface>(aModel);
    EXPECT_EQ(0.0, aSurf->ZPolynomial(1, 1)->Value(3));
    EXPECT_EQ(1136.0, aSurf->ZPolynomial(1, 1)->Value(4));
    // Patch (2, 2) lies behind the bad value and behind the 48 zeros that close the first row, so
    // its first value shows that both were passed correctly.
    EXPECT_EQ(2201.0, aSurf->XPolynomial(2, 2)->Value(1));
  }
}

TEST(IGESGeom_SplineSurface, UnusableSegmentCountsLeaveAnEmptySurface)
{
  struct Case
  {
    const char* myCounts;
    const char* myMessages;
  };
  // XSTEP_141 goes with the U count and XSTEP_142 with the V count. 46340 * 46340 = 2,147,395,600
  // still fits in 32 bits, but not once multiplied by the 48 reals of a patch, so the size has to
  // be worked out in a wider type before it is compared with the 40 reals given.
  const Case aCases[] = {
      {"-3,1", "XSTEP_141|"},    {"0,1", "XSTEP_141|"},
      {"1,1HX", "XSTEP_142|"},   {"46340,46340", "XSTEP_141 XSTEP_142|"},
      {"1,46340", "XSTEP_142|"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myCounts);
    const Handle(IGESData_IGESModel) aModel =
        Read({{114, 0, std::string("114,3,1,") + aCase.myCounts + "," + Join(Repeat("0.", 40)) + ";"}});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(aCase.myMessages, ReadMessages(aModel));
    const Handle(IGESGeom_SplineSurface) aSurf = Get<IGESGeom_SplineSurface>(aModel);
    EXPECT_EQ(114, aSurf->TypeNumber());
    // Both counts are 0 even when one of them was good, as in "1,46340": the surface is either
    // filled or empty, and the tools never meet a half-sized one.
    EXPECT_EQ(0, aSurf->NbUSegments());
    EXPECT_EQ(0, aSurf->NbVSegments());
    RunEverything(aModel);
  }
}

TEST(IGESGeom_SplineSurface, CopyDuplicatesTheCoefficientsAndChecks)
{
  const std::string                aText = "114,0,2,1,1," + Join(counting(0, 2) + counting(0, 2) + patches(1, 1)) + ";";
  const Handle(IGESData_IGESModel) aModel = Read({{114, 0, aText}});
  // The boundary type 0 is reported by the check, while the patch type 2 gives no message and is
  // just described as unspecified in the dump.
  EXPECT_EQ("XSTEP_140|", CheckMessages(aModel));
  const std::string aDump = Dump(aModel, 1, 4);
  EXPECT_NE(std::string::npos, aDump.find("The  Spline Boundary Type : 0  (Invalid value)"));
  EXPECT_NE(std::string::npos, aDump.find("The  Patch Type : 2  (Unspecified)"));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_EQ(aText, Written(aCopy).front());
  // The copy is changed and the source is read: 1101 is still there, so the two surfaces do not
  // share their coefficient arrays. The record of the copy was compared before, as this change
  // would alter it.
  Get<IGESGeom_SplineSurface>(aCopy)->XPolynomial(1, 1)->SetValue(1, -7.0);
  EXPECT_EQ(1101.0, Get<IGESGeom_SplineSurface>(aModel)->XPolynomial(1, 1)->Value(1));
}
