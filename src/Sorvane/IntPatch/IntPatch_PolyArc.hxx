// The polygon of a restriction arc (a 2D curve), sampled with a fixed
// number of points over a parameter range that is narrowed to the stretch
// of the arc coming near the box of the polygon it will be intersected
// with, so that the samples serve where crossings can be.
//
// A pass samples the range uniformly and marks the segments of interest:
// those whose midpoint lies near the centre of the other box (within a
// radius that starts at 0.8 times its half-perimeter and doubles after
// each pass finding none), and the long segments that meet the box.  When
// those segments (with their neighbours) cover less than half the samples,
// the range is narrowed to them and sampled again.  The deflection is 1.2
// times the largest distance between a segment's midpoint and the arc at
// the middle parameter, at least 1e-8; the box is widened by it.
//
// The polygon is closed when the arc's ends meet within 1e-7 and the
// samples cover the whole range given.  An offset moves every point that
// Point returns; the box then covers both the unmoved and the moved
// polygon.
//
// The constructor raises Standard_ConstructionError for a first parameter
// equal to the lowest double, a last parameter equal to the highest, or
// fewer than two samples; Point and Parameter raise Standard_OutOfRange
// outside 1..NbPoints.
#ifndef IntPatch_PolyArc_HeaderFile
#define IntPatch_PolyArc_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <IntPatch_Polygo.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class IntPatch_PolyArc : public IntPatch_Polygo
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_PolyArc(const Handle(Adaptor2d_HCurve2d)& theArc, const Standard_Integer theNbSample,
                                   const Standard_Real theFirst, const Standard_Real theLast,
                                   const Bnd_Box2d& theOtherBox);

  Standard_Boolean Closed() const override { return myClosed; }
  Standard_Integer NbPoints() const override { return myPoints.Length(); }
  gp_Pnt2d         Point(const Standard_Integer theIndex) const override
  {
    const gp_Pnt2d& aP = myPoints.Value(theIndex);
    return gp_Pnt2d(aP.X() + myOffsetX, aP.Y() + myOffsetY);
  }

  // The arc parameter of sample theIndex.
  Standard_Real Parameter(const Standard_Integer theIndex) const { return myParams.Value(theIndex); }

  Standard_EXPORT void SetOffset(const Standard_Real theOffsetX, const Standard_Real theOffsetY);

private:
  TColgp_Array1OfPnt2d myPoints;
  TColStd_Array1OfReal myParams;
  Standard_Real        myOffsetX;
  Standard_Real        myOffsetY;
  Standard_Boolean     myClosed;
};

#endif
