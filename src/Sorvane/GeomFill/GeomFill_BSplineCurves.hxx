// One B-spline surface filling two, three or four B-spline boundary curves
// in a filling style.
//
// Four curves are ordered and oriented into a loop (the first is the v = 0
// side with its own direction, then u = 1, v = 1 and u = 0); opposite
// sides are brought to one degree and one knot vector on the longer of
// their ranges, and rational sides have their weights scaled by constants
// so that the corner weights agree where a constant can do it.  Periodic
// curves are first made non-periodic.  Three curves are completed by a
// straight fourth side on the range of the second; two give a
// translational surface (curved style) or a ruled one.  The caller's curves
// are never changed; a failed Init keeps the previous surface.
#ifndef GeomFill_BSplineCurves_HeaderFile
#define GeomFill_BSplineCurves_HeaderFile

#include <GeomFill_FillingStyle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

class GeomFill_BSplineCurves
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_BSplineCurves() = default;
  GeomFill_BSplineCurves(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                        const Handle(Geom_BSplineCurve)& C3, const Handle(Geom_BSplineCurve)& C4,
                        const GeomFill_FillingStyle Type)
  {
    Init(C1, C2, C3, C4, Type);
  }
  GeomFill_BSplineCurves(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                        const Handle(Geom_BSplineCurve)& C3, const GeomFill_FillingStyle Type)
  {
    Init(C1, C2, C3, Type);
  }
  GeomFill_BSplineCurves(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                        const GeomFill_FillingStyle Type)
  {
    Init(C1, C2, Type);
  }

  //! Standard_ConstructionError " GeomFill_BSplineCurves: Courbes non
  //! jointives" when the curves do not chain head to tail into a loop
  //! closed within Precision::Confusion(), " GeomFill_BSplineCurves:
  //! invalid filling style" for a style outside the three or a Coons
  //! filling with fewer than four poles in a direction, " " when the knots
  //! cannot be merged.
  Standard_EXPORT void Init(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                            const Handle(Geom_BSplineCurve)& C3, const Handle(Geom_BSplineCurve)& C4,
                            const GeomFill_FillingStyle Type);
  Standard_EXPORT void Init(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                            const Handle(Geom_BSplineCurve)& C3, const GeomFill_FillingStyle Type);
  //! Curved style: Standard_OutOfRange "GeomFill_BSplineCurves: Courbes non
  //! jointives" when no two ends meet.
  Standard_EXPORT void Init(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                            const GeomFill_FillingStyle Type);

  const Handle(Geom_BSplineSurface)& Surface() const noexcept { return mySurface; }

private:
  Handle(Geom_BSplineSurface) mySurface;
};

#endif
