// The polygon of a walking or restriction line in the parameter plane of
// one of its two surfaces: the line's own points, with the two ends of a
// walking line of at least two points pushed outwards by 1e-7 of the end
// segment.
//
// The deflection starts at the value given (100 * Precision::PConfusion()
// by default) and is raised, each time a line is set, to the largest
// distance of a point from the chord of its two neighbours (capped, for a
// middle point between 10 % and 90 % of the chord, by the deviation of the
// parabola through the three points); the box holds the points, widened by
// the deflection.  Only ResetError lowers the deflection.
//
// Before SetWLine or SetRLine, NbPoints and Point raise
// Standard_DomainError (empty message); Point passes its index to the line,
// whose range errors apply.  The points are read from the line once, when
// it is set (the line's own points lie in a list, which a polygon
// interference would walk up and down): a line changed afterwards must be
// set again.
#ifndef IntPatch_PolyLine_HeaderFile
#define IntPatch_PolyLine_HeaderFile

#include <IntPatch_LineKind.hxx>
#include <IntPatch_Polygo.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>

#include <cstddef>
#include <vector>

class IntPatch_PolyLine : public IntPatch_Polygo
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_PolyLine() noexcept;
  Standard_EXPORT explicit IntPatch_PolyLine(const Standard_Real theDefl) noexcept;

  // The points of theLine on its first surface when theOnFirst, else on its
  // second; the box and the deflection are computed again.
  Standard_EXPORT void SetWLine(const Standard_Boolean theOnFirst, const Handle(IntPatch_WLine)& theLine);
  Standard_EXPORT void SetRLine(const Standard_Boolean theOnFirst, const Handle(IntPatch_RLine)& theLine);

  // The deflection becomes 100 * Precision::PConfusion(); the box stays.
  Standard_EXPORT void ResetError() noexcept;

  Standard_EXPORT Standard_Integer NbPoints() const override;
  Standard_EXPORT gp_Pnt2d         Point(const Standard_Integer theIndex) const override;

  // Points theIndex and theIndex + 1, as Point gives them, read inline from
  // the array (the interferences visit every segment).
  void Segment(const Standard_Integer theIndex, gp_Pnt2d& theBegin, gp_Pnt2d& theEnd) const override
  {
    if (theIndex >= 1 && static_cast<std::size_t>(theIndex) < myPoints.size())
    {
      theBegin = myPoints[static_cast<std::size_t>(theIndex - 1)];
      theEnd   = myPoints[static_cast<std::size_t>(theIndex)];
      return;
    }
    IntPatch_Polygo::Segment(theIndex, theBegin, theEnd);
  }

  // The parameters of theP on the first surface when theOnFirst, else on
  // the second.
  static gp_Pnt2d UV(const IntSurf_PntOn2S& theP, const Standard_Boolean theOnFirst) noexcept
  {
    Standard_Real u, v;
    if (theOnFirst)
      theP.ParametersOnS1(u, v);
    else
      theP.ParametersOnS2(u, v);
    return gp_Pnt2d(u, v);
  }

private:
  const IntPatch_PointLine& line() const;
  gp_Pnt2d                  uv(const Standard_Integer theIndex) const { return UV(line().PointAt(theIndex), myOnFirst); }
  // The polygon's point theIndex read from the line.
  gp_Pnt2d                  readPoint(const Standard_Integer theIndex) const;
  void                      Prepare();

  IntPatch_LineKind      myKind;
  Standard_Boolean       myOnFirst;
  Handle(IntPatch_WLine) myWLine;
  Handle(IntPatch_RLine) myRLine;
  // The points as Point gives them, read when the line was set.
  std::vector<gp_Pnt2d> myPoints;
};

#endif
