// An edge of the boundary representation, in the edge's own frame:
//   - a 3D curve with its location and range (none for a degenerated edge);
//   - parameter curves, each on a surface placed at a location: one curve,
//     or a pair for a seam (the first of the pair serves the forward use of
//     the edge, the second the reversed use), with a range of their own;
//   - regularities between two faces (surfaces at locations), as recorded
//     by BRep_Builder::Continuity;
//   - a tolerance and the same-parameter, same-range and degenerated flags.
// A new edge is same-parameter and same-range, not degenerated, with a
// zero tolerance and no curve.
//
// An edge may also keep the record of the last measure of the distance
// between its 3D curve and its parameter curves (RecordDeviation): which
// curves, ranges and locations were measured, the tolerance they were left
// with, and the largest deviation found.  RecordedDeviation gives it back
// only while the edge still holds those very curves, ranges, locations and
// tolerance and is still marked same-parameter and same-range, so a step
// that finds it need not sample the curves again; the setters that change
// them drop it.  Curves are compared by identity: a step that moves the
// points of a curve an edge holds (Translate, SetPole, Reverse on the
// curve itself) must drop the record (ForgetDeviation); the steps that
// translate and heal shapes change copies only.
#ifndef BRep_TEdge_HeaderFile
#define BRep_TEdge_HeaderFile

#include <Geom2d_Curve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_TEdge.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(BRep_TEdge, TopoDS_TEdge)

class BRep_TEdge : public TopoDS_TEdge
{
public:
  DEFINE_STANDARD_ALLOC

  struct CurveOnSurface
  {
    Handle(Geom_Surface) Surface;
    TopLoc_Location      Location;
    Handle(Geom2d_Curve) PCurve;
    Handle(Geom2d_Curve) PCurve2; // null unless the edge is a seam of the surface
    Standard_Real        First;
    Standard_Real        Last;
  };

  struct Regularity
  {
    Handle(Geom_Surface) Surface1;
    TopLoc_Location      Location1;
    Handle(Geom_Surface) Surface2;
    TopLoc_Location      Location2;
    GeomAbs_Shape        Continuity;

    // The regularity is between these two surfaces, in either order.
    Standard_Boolean Joins(const Handle(Geom_Surface)& theS1, const TopLoc_Location& theL1,
                           const Handle(Geom_Surface)& theS2, const TopLoc_Location& theL2) const
    {
      return (Surface1 == theS1 && Surface2 == theS2 && Location1 == theL1 && Location2 == theL2)
          || (Surface1 == theS2 && Surface2 == theS1 && Location1 == theL2 && Location2 == theL1);
    }
  };

  // The curves of the edge as a measure found them.
  struct Measure
  {
    Handle(Geom_Curve)          Curve;
    TopLoc_Location             CurveLocation;
    Standard_Real               First     = 0.0;
    Standard_Real               Last      = 0.0;
    std::vector<CurveOnSurface> PCurves;
    Standard_Real               Tolerance = 0.0;
    Standard_Real               Deviation = -1.0; // negative: no record
    Standard_Real               Target    = -1.0; // negative: none
  };

  BRep_TEdge()
      : myFirst(0.0), myLast(0.0), myTolerance(0.0), mySameParameter(Standard_True), mySameRange(Standard_True),
        myDegenerated(Standard_False)
  {
  }

  const Handle(Geom_Curve)& Curve() const noexcept { return myCurve; }
  const TopLoc_Location&    CurveLocation() const noexcept { return myCurveLocation; }
  void                      Curve(const Handle(Geom_Curve)& theC, const TopLoc_Location& theL)
  {
    myCurve         = theC;
    myCurveLocation = theL;
    ForgetDeviation();
  }
  Standard_Real First() const noexcept { return myFirst; }
  Standard_Real Last() const noexcept { return myLast; }
  void          Range(const Standard_Real theFirst, const Standard_Real theLast) noexcept
  {
    myFirst = theFirst;
    myLast  = theLast;
    ForgetDeviation();
  }

  const std::vector<CurveOnSurface>& CurvesOnSurface() const noexcept { return myPCurves; }
  std::vector<CurveOnSurface>&       ChangeCurvesOnSurface() noexcept { return myPCurves; }
  // The parameter curves on theS placed at theL, or null.
  Standard_EXPORT const CurveOnSurface* FindCurveOnSurface(const Handle(Geom_Surface)& theS,
                                                           const TopLoc_Location&      theL) const;
  Standard_EXPORT CurveOnSurface*       ChangeCurveOnSurface(const Handle(Geom_Surface)& theS,
                                                             const TopLoc_Location&      theL);

  const std::vector<Regularity>& Regularities() const noexcept { return myRegularities; }
  std::vector<Regularity>&       ChangeRegularities() noexcept { return myRegularities; }

  Standard_Real    Tolerance() const noexcept { return myTolerance; }
  void             Tolerance(const Standard_Real theTol) noexcept
  {
    if (theTol != myTolerance)
      ForgetDeviation();
    myTolerance = theTol;
  }
  void UpdateTolerance(const Standard_Real theTol) noexcept
  {
    if (theTol > myTolerance)
      Tolerance(theTol);
  }
  Standard_Boolean SameParameter() const noexcept { return mySameParameter; }
  void             SameParameter(const Standard_Boolean theOn) noexcept
  {
    if (!theOn)
      ForgetDeviation();
    mySameParameter = theOn;
  }
  Standard_Boolean SameRange() const noexcept { return mySameRange; }
  void             SameRange(const Standard_Boolean theOn) noexcept
  {
    if (!theOn)
      ForgetDeviation();
    mySameRange = theOn;
  }
  Standard_Boolean Degenerated() const noexcept { return myDegenerated; }
  void             Degenerated(const Standard_Boolean theOn) noexcept
  {
    if (theOn)
      ForgetDeviation();
    myDegenerated = theOn;
  }

  // Records theDeviation, the distance just measured between the edge's
  // curves as they are now (what they need as a tolerance), with the
  // curves, ranges, locations and tolerance it was measured on, and
  // theTarget, the tolerance the measure kept the curves against (negative
  // when none).
  Standard_EXPORT void RecordDeviation(const Standard_Real theDeviation, const Standard_Real theTarget);
  // The deviation and target recorded, when the edge still holds what it
  // was measured on and is marked same-parameter and same-range; false
  // otherwise.
  Standard_EXPORT Standard_Boolean RecordedDeviation(Standard_Real& theDeviation, Standard_Real& theTarget) const;
  void                             ForgetDeviation() noexcept
  {
    if (myMeasure.Deviation >= 0.0)
      myMeasure = Measure();
  }

  // The same curves, ranges, tolerance, flags and record of the last
  // measure; no vertices.
  Standard_EXPORT Handle(TopoDS_TShape) EmptyCopy() const override;

  DEFINE_STANDARD_RTTI(BRep_TEdge)

private:
  Handle(Geom_Curve)          myCurve;
  TopLoc_Location             myCurveLocation;
  Standard_Real               myFirst;
  Standard_Real               myLast;
  std::vector<CurveOnSurface> myPCurves;
  std::vector<Regularity>     myRegularities;
  Standard_Real               myTolerance;
  Standard_Boolean            mySameParameter;
  Standard_Boolean            mySameRange;
  Standard_Boolean            myDegenerated;
  Measure                     myMeasure;
};

#endif
