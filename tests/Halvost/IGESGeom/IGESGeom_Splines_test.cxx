// The parametric spline and rational B-spline curves and surfaces read
// from small files: values, records written back, checks, copies and dumps,
// and the files whose counts, lists or values cannot be used.
#include "IGESGeom_TestKit.hxx"

#include <IGESData_TransfEntity.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_SplineCurve.hxx>
#include <IGESGeom_SplineSurface.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

using namespace IGESGeomTest;

namespace
{
// Joins the values with commas (the writer's form of reals: "1.", "0.5").
std::string join(const std::vector<std::string>& theValues)
{
  std::string aRes;
  for (const std::string& aValue : theValues)
    aRes += (aRes.empty() ? "" : ",") + aValue;
  return aRes;
}

// theNb copies of theValue.
std::vector<std::string> repeat(const std::string& theValue, const int theNb)
{
  return std::vector<std::string>(static_cast<std::size_t>(theNb), theValue);
}

std::vector<std::string> operator+(std::vector<std::string> theA, const std::vector<std::string>& theB)
{
  theA.insert(theA.end(), theB.begin(), theB.end());
  return theA;
}

// What every Tool operation must survive on an entity read from theText:
// the check, the writing, the dump at every level and the copy.
void runEverything(const Handle(IGESData_IGESModel)& theModel)
{
  EXPECT_NO_THROW(CheckMessages(theModel));
  EXPECT_NO_THROW(Written(theModel));
  for (Standard_Integer aLevel = -1; aLevel <= 6; ++aLevel)
    EXPECT_NO_THROW(Dump(theModel, 1, aLevel));
  EXPECT_NO_THROW(Copy(theModel));
}
} // namespace

// ---------------------------------------------------------------- B-spline curve

TEST(IGESGeom_BSplineCurve, ReadsInFileOrderAndWritesTheSameRecord)
{
  // K = 3, M = 2: 7 knots from index -2, 4 weights and 4 poles from 0.
  const std::string aText = "126,3,2,0,0,0,0,0.,0.,0.,0.5,1.,1.,1.,1.,2.,1.,1.,0.,0.,0.,1.,1.,0.,2.,1.,0.,3.,0.,0.,"
                            "0.,1.,0.,0.,1.;";
  const Handle(IGESData_IGESModel) aModel = Read({{126, 0, aText}});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ("|", ReadMessages(aModel));
  const Handle(IGESGeom_BSplineCurve) aCurve = Get<IGESGeom_BSplineCurve>(aModel);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(3, aCurve->UpperIndex());
  EXPECT_EQ(2, aCurve->Degree());
  EXPECT_EQ(7, aCurve->NbKnots());
  EXPECT_EQ(0.0, aCurve->Knot(-2));
  EXPECT_EQ(0.5, aCurve->Knot(1));
  EXPECT_EQ(1.0, aCurve->Knot(4));
  EXPECT_EQ(4, aCurve->NbPoles());
  EXPECT_EQ(2.0, aCurve->Weight(1));
  EXPECT_TRUE(aCurve->Pole(2).IsEqual(gp_Pnt(2.0, 1.0, 0.0), 0.0));
  EXPECT_EQ(1.0, aCurve->UMax());
  EXPECT_TRUE(aCurve->Normal().IsEqual(gp_XYZ(0.0, 0.0, 1.0), 0.0));
  EXPECT_FALSE(aCurve->IsPolynomial(Standard_False));
  EXPECT_THROW(aCurve->Knot(5), Standard_OutOfRange);
  EXPECT_THROW(aCurve->Pole(4), Standard_OutOfRange);
  EXPECT_EQ(aText, Written(aModel).front());
  EXPECT_EQ("|", CheckMessages(aModel));
}
