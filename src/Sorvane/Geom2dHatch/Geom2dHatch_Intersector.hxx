// The 2D curve intersector of the domain hatcher and of its point
// classifier: curve/curve intersection with the hatcher's tolerances, a
// line segment or half-line against a curve, and the local geometry of a
// curve. The first curve of every result is the hatching or the line.
#ifndef Geom2dHatch_Intersector_HeaderFile
#define Geom2dHatch_Intersector_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>

class Geom2dHatch_Intersector : public Geom2dInt_GInter
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dHatch_Intersector() = default;

  Geom2dHatch_Intersector(const Standard_Real Confusion, const Standard_Real Tangency)
      : myConfusion(Confusion), myTangency(Tangency)
  {
  }

  Standard_Real ConfusionTolerance() const noexcept { return myConfusion; }
  void          SetConfusionTolerance(const Standard_Real Confusion) noexcept { myConfusion = Confusion; }
  Standard_Real TangencyTolerance() const noexcept { return myTangency; }
  void          SetTangencyTolerance(const Standard_Real Tangency) noexcept { myTangency = Tangency; }

  // C1 against C2 over their own ranges, with the stored tolerances.
  void IntersectCurves(const Geom2dAdaptor_Curve& C1, const Geom2dAdaptor_Curve& C2)
  {
    Geom2dInt_GInter::Perform(C1, C2, myConfusion, myTangency);
  }

  // The part of L from its origin to parameter P (a half-line when P is the
  // largest double), bounded with tolerance Tol, against E over its range.
  Standard_EXPORT void Perform(const gp_Lin2d& L, const Standard_Real P, const Standard_Real Tol,
                               const Geom2dAdaptor_Curve& E);

  // Tangent, normal and (unsigned) curvature of E's curve at U; the outputs
  // are left unchanged where the tangent is not defined.
  Standard_EXPORT void LocalGeometry(const Geom2dAdaptor_Curve& E, const Standard_Real U, gp_Dir2d& Tang,
                                     gp_Dir2d& Norm, Standard_Real& C) const;

private:
  Standard_Real myConfusion = 0.0;
  Standard_Real myTangency  = 0.0;
};

#endif
