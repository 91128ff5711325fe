// The collections of geometry handles: elements start null, hold derived
// kinds, and the handle forms share their items.
#include <TColGeom_Array1OfBSplineCurve.hxx>
#include <TColGeom_Array2OfBezierSurface.hxx>
#include <TColGeom_HArray1OfBSplineCurve.hxx>
#include <TColGeom_HArray1OfSurface.hxx>
#include <TColGeom_HSequenceOfBoundedCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>

#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>

#include <gtest/gtest.h>

// Fills small geometry collections and reads them back, each block working on its own collection.
// Slots that were never set must read as null handles, and a stored item must come back as the
// same object through its base type.
TEST(TColGeom, ArraysAndSequencesOfHandles)
{
  TColGeom_Array1OfBSplineCurve aChain(0, 2);
  EXPECT_EQ(aChain.Lower(), 0);
  for (const Handle(Geom_BSplineCurve)& aC : aChain)
    EXPECT_TRUE(aC.IsNull());

  Handle(TColGeom_HArray1OfSurface) aSurfaces = new TColGeom_HArray1OfSurface(1, 2);
  aSurfaces->SetValue(1, new Geom_Plane(gp_Ax3()));
  EXPECT_TRUE(aSurfaces->Value(1)->IsKind(STANDARD_TYPE(Geom_Plane)));
  EXPECT_TRUE(aSurfaces->Value(2).IsNull());
  EXPECT_TRUE(aSurfaces->IsKind(STANDARD_TYPE(MMgt_TShared)));

  // Bounds are inclusive, rows 1 to 2 and columns 1 to 3, so a row holds 3 - 1 + 1 = 3 items and
  // (2, 3) is the last corner.
  TColGeom_Array2OfBezierSurface aGrid(1, 2, 1, 3);
  EXPECT_EQ(aGrid.RowLength(), 3);
  EXPECT_TRUE(aGrid(2, 3).IsNull());

  TColGeom_SequenceOfCurve aSeq;
  aSeq.Append(new Geom_Circle(gp_Ax2(), 1.0));
  // A null handle still counts towards the length.
  aSeq.Append(Handle(Geom_Curve)());
  EXPECT_EQ(aSeq.Length(), 2);
  EXPECT_TRUE(aSeq.Value(2).IsNull());

  TColgp_Array1OfPnt aP(1, 2);
  aP(1) = gp_Pnt(0, 0, 0);
  aP(2) = gp_Pnt(1, 0, 0);
  Handle(TColGeom_HSequenceOfBoundedCurve) aPieces = new TColGeom_HSequenceOfBoundedCurve();
  const Handle(Geom_BezierCurve)           aB      = new Geom_BezierCurve(aP);
  aPieces->Append(aB);
  EXPECT_EQ(aPieces->Value(1).get(), aB.get());
}
