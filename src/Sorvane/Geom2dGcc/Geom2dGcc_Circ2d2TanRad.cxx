/*
 * Chooses a solver from the kinds of the arguments and copies its answers into the shared solution
 * base. Each constructor first tests the radius, then the finiteness of its input, and only then
 * reads the geometry. The solvers expect a circle before a line and either of these before a
 * general curve, so some pairs are handed over reversed, and TheSwap records it so that answers
 * can be given in the caller's order.
 */
#include <Geom2dGcc_Circ2d2TanRad.hxx>

#include <GccAna_Circ2d2TanRad.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanRadGeo.hxx>
#include <Geom2dGcc_QCurve.hxx>

namespace
{
// A line or circle argument, read from the adaptor itself.
GccEnt_QualifiedCirc qualifiedCirc(const Geom2dGcc_QualifiedCurve& Q)
{
  // Circle() is meaningful only for an adaptor whose type is a circle, so kindOf has to be asked
  // first. The same holds for Line() below.
  return GccEnt_QualifiedCirc(Q.Qualified().Circle(), Q.Qualifier());
}

GccEnt_QualifiedLin qualifiedLin(const Geom2dGcc_QualifiedCurve& Q)
{
  // The qualifier is checked before the line is read, so a bad one raises before any solver
  // starts.
  GccAna_Guard::Line(Q.Qualifier());
  return GccEnt_QualifiedLin(Q.Qualified().Line(), Q.Qualifier());
}

Geom2dGcc_QCurve qCurve(const Geom2dGcc_QualifiedCurve& Q)
{
  return Geom2dGcc_QCurve(Q.Qualified(), Q.Qualifier());
}

// Reduces the type to three cases. An ellipse, a parabola or a spline all become
// GeomAbs_OtherCurve and take the path of general curves.
GeomAbs_CurveType kindOf(const Geom2dGcc_QualifiedCurve& Q)
{
  const GeomAbs_CurveType t = Q.Qualified().GetType();
  return t == GeomAbs_Line || t == GeomAbs_Circle ? t : GeomAbs_OtherCurve;
}
} // namespace

Geom2dGcc_Circ2d2TanRad::Geom2dGcc_Circ2d2TanRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                                 const Geom2dGcc_QualifiedCurve& Qualified2, const Standard_Real Radius,
                                                 const Standard_Real Tolerance)
{
  // Must stay ahead of the finiteness test: a negative radius raises even when a curve holds a
  // NaN, whereas the finiteness test just returns with the object not done.
  GccAna_Guard::Radius(Radius);
  if (!Geom2dGcc::IsFinite(Qualified1, Qualified2, Radius, Tolerance))
    return;
  const GeomAbs_CurveType k1 = kindOf(Qualified1), k2 = kindOf(Qualified2);
  const GeomAbs_CurveType L = GeomAbs_Line, C = GeomAbs_Circle;
  if (k1 == C && k2 == C)
    copy(GccAna_Circ2d2TanRad(qualifiedCirc(Qualified1), qualifiedCirc(Qualified2), Radius, Tolerance));
  else if (k1 == C && k2 == L)
    copy(GccAna_Circ2d2TanRad(qualifiedCirc(Qualified1), qualifiedLin(Qualified2), Radius, Tolerance));
  else if (k1 == L && k2 == C)
  {
    const GccEnt_QualifiedLin Q1 = qualifiedLin(Qualified1);
    copy(GccAna_Circ2d2TanRad(qualifiedCirc(Qualified2), Q1, Radius, Tolerance));
    // The solver saw the circle as its first argument, but the caller gave the line first. Without
    // this flag the two tangencies and qualifiers would come back exchanged.
    TheSwap = Standard_True;
  }
  else if (k1 == L && k2 == L)
  {
    // Built in its own statement because C++ doesn't fix the order in which call arguments are
    // evaluated; this way the first line's qualifier is always checked before the second's.
    const GccEnt_QualifiedLin Q1 = qualifiedLin(Qualified1);
    copy(GccAna_Circ2d2TanRad(Q1, qualifiedLin(Qualified2), Radius, Tolerance));
  }
  else if (k1 == L)
    copy(Geom2dGcc_Circ2d2TanRadGeo(qualifiedLin(Qualified1), qCurve(Qualified2), Radius, Tolerance));
  else if (k1 == C)
    copy(Geom2dGcc_Circ2d2TanRadGeo(qualifiedCirc(Qualified1), qCurve(Qualified2), Radius, Tolerance));
  else if (k2 == L || k2 == C)
  {
    // Here the first argument is a general curve and the second is not, so the pair is reversed
    // for the solver.
    if (k2 == L)
      copy(Geom2dGcc_Circ2d2TanRadGeo(qualifiedLin(Qualified2), qCurve(Qualified1), Radius, Tolerance));
    else
      copy(Geom2dGcc_Circ2d2TanRadGeo(qualifiedCirc(Qualified2), qCurve(Qualified1), Radius, Tolerance));
    TheSwap = Standard_True;
  }
  else
  {
    copy(Geom2dGcc_Circ2d2TanRadGeo(qCurve(Qualified1), qCurve(Qualified2), Radius, Tolerance));
  }
}

Geom2dGcc_Circ2d2TanRad::Geom2dGcc_Circ2d2TanRad(const Geom2dGcc_QualifiedCurve& Qualified1,
                                                 const Handle(Geom2d_Point) & Point, const Standard_Real Radius,
                                                 const Standard_Real Tolerance)
{
  GccAna_Guard::Radius(Radius);
  if (!Geom2dGcc::IsFinite(Qualified1, Point, Radius, Tolerance))
    return;
  const gp_Pnt2d P = Point->Pnt2d();
  // The point is already the second argument of either solver, so no case here needs a swap.
  switch (kindOf(Qualified1))
  {
    case GeomAbs_Circle:
      copy(GccAna_Circ2d2TanRad(qualifiedCirc(Qualified1), P, Radius, Tolerance));
      break;
    case GeomAbs_Line:
      copy(GccAna_Circ2d2TanRad(GccEnt_QualifiedLin(Qualified1.Qualified().Line(), Qualified1.Qualifier()), P, Radius,
                                Tolerance));
      break;
    default:
      copy(Geom2dGcc_Circ2d2TanRadGeo(qCurve(Qualified1), P, Radius, Tolerance));
  }
}

Geom2dGcc_Circ2d2TanRad::Geom2dGcc_Circ2d2TanRad(const Handle(Geom2d_Point) & Point1,
                                                 const Handle(Geom2d_Point) & Point2, const Standard_Real Radius,
                                                 const Standard_Real Tolerance)
{
  GccAna_Guard::Radius(Radius);
  if (!Geom2dGcc::IsFinite(Point1, Point2, Radius, Tolerance))
    return;
  // Two points carry no qualifier and need no choice of solver.
  copy(GccAna_Circ2d2TanRad(Point1->Pnt2d(), Point2->Pnt2d(), Radius, Tolerance));
}

void Geom2dGcc_Circ2d2TanRad::Results(const GccAna_Circ2d2TanRad& Circ)
{
  results(Circ);
}

void Geom2dGcc_Circ2d2TanRad::Results(const Geom2dGcc_Circ2d2TanRadGeo& Circ)
{
  results(Circ);
}
