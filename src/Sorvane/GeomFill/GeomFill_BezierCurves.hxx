// One Bezier surface filling two, three or four Bezier boundary curves in a
// filling style.
//
// Four curves are ordered and oriented into a loop (the first is the v = 0
// side with its own direction, then u = 1, v = 1 and u = 0), opposite sides
// raised to a common degree (at least 3 for the Coons style) and, when
// rational, given matching corner weights.  Three curves are completed by a
// straight fourth side; two give a translational surface (curved style) or
// a ruled one.  The caller's curves are never changed; a failed Init keeps
// the previous surface.
#ifndef GeomFill_BezierCurves_HeaderFile
#define GeomFill_BezierCurves_HeaderFile

#include <GeomFill_FillingStyle.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>

class GeomFill_BezierCurves
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_BezierCurves() = default;
  GeomFill_BezierCurves(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                        const Handle(Geom_BezierCurve)& C3, const Handle(Geom_BezierCurve)& C4,
                        const GeomFill_FillingStyle Type)
  {
    Init(C1, C2, C3, C4, Type);
  }
  GeomFill_BezierCurves(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                        const Handle(Geom_BezierCurve)& C3, const GeomFill_FillingStyle Type)
  {
    Init(C1, C2, C3, Type);
  }
  GeomFill_BezierCurves(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                        const GeomFill_FillingStyle Type)
  {
    Init(C1, C2, Type);
  }

  //! Standard_ConstructionError " GeomFill_BezierCurves: Courbes non
  //! jointives" when the curves do not chain head to tail into a loop
  //! closed within Precision::Confusion(), " GeomFill_BezierCurves:
  //! invalid filling style" for a style outside the three.
  Standard_EXPORT void Init(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                            const Handle(Geom_BezierCurve)& C3, const Handle(Geom_BezierCurve)& C4,
                            const GeomFill_FillingStyle Type);
  Standard_EXPORT void Init(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                            const Handle(Geom_BezierCurve)& C3, const GeomFill_FillingStyle Type);
  //! Curved style: Standard_OutOfRange "GeomFill_BezierCurves: Courbes non
  //! jointives" when no two ends meet.
  Standard_EXPORT void Init(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                            const GeomFill_FillingStyle Type);

  const Handle(Geom_BezierSurface)& Surface() const noexcept { return mySurface; }

private:
  Handle(Geom_BezierSurface) mySurface;
};

#endif
