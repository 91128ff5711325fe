/*
 * Picks a solver from the curve type the adaptor reports and stores its answer through the
 * inherited copy, so the solver itself is only a temporary.
 */
#include <Geom2dGcc_Circ2dTanCen.hxx>

#include <GccAna_Circ2dTanCen.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2dTanCenGeo.hxx>

Geom2dGcc_Circ2dTanCen::Geom2dGcc_Circ2dTanCen(const Geom2dGcc_QualifiedCurve& Qualified1,
                                               const Handle(Geom2d_Point) & Pcenter, const Standard_Real Tolerance)
{
  if (!Geom2dGcc::IsFinite(Qualified1, Pcenter, Tolerance))
    return;
  const Geom2dAdaptor_Curve C = Qualified1.Qualified();
  const gp_Pnt2d            P = Pcenter->Pnt2d();
  // A line or circle is read from the adaptor itself.
  switch (C.GetType())
  {
    case GeomAbs_Circle:
      copy(GccAna_Circ2dTanCen(GccEnt_QualifiedCirc(C.Circle(), Qualified1.Qualifier()), P, Tolerance));
      break;
    case GeomAbs_Line:
      // This solver takes neither the qualifier nor the tolerance, so for a line Tolerance matters
      // only to the finite test above.
      copy(GccAna_Circ2dTanCen(C.Line(), P));
      break;
    default:
      copy(Geom2dGcc_Circ2dTanCenGeo(Geom2dGcc_QCurve(C, Qualified1.Qualifier()), P, Tolerance));
  }
}
