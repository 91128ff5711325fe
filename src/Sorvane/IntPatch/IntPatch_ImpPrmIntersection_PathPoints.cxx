/*
 * Walks over the boundary points of the quadric function in order, evaluates the function at the
 * (U, V) of the point and appends at most one path point per pass. Tangent points go in without a
 * direction, points inside an arc are turned by the sign of one triple product, and points on a
 * domain vertex are judged by a TopTrans_CurveTransition fed with the arcs meeting there.
 * Destination is both result and working state: a non-zero entry, even a negative one, takes its
 * point out of the later passes.
 */
#include <IntPatch_ImpPrmIntersection_PathPoints.hxx>

#include <TopTrans_CurveTransition.hxx>

#include <cmath>

namespace
{
const Standard_Real theTolTransition = 1.e-8;

Standard_Boolean isBoundaryOrientation(const TopAbs_Orientation theOr) noexcept
{
  return theOr == TopAbs_FORWARD || theOr == TopAbs_REVERSED;
}

// The (U, V) of a boundary point: its arc at its parameter.
gp_Pnt2d pairOf(const IntPatch_ThePathPointOfTheSOnBounds& thePnt)
{
  return thePnt.GetArc()->Value(thePnt.ArcParameter());
}

// The 3D tangent of a boundary point's arc on the surface (d1u, d1v the
// surface derivatives at the path point).
gp_Vec arcTangent(const IntPatch_ThePathPointOfTheSOnBounds& thePnt, const gp_Vec& d1u, const gp_Vec& d1v)
{
  gp_Pnt2d aP;
  gp_Vec2d aD;
  thePnt.GetArc()->D1(thePnt.ArcParameter(), aP, aD);
  return aD.X() * d1u + aD.Y() * d1v;
}

// Gives the accumulator the arc of a boundary point on a vertex: tangent R
// with orientation product p, the arc oriented theArcOr, the vertex theVtxOr.
void compareArc(TopTrans_CurveTransition& theTrans, gp_Vec R, const Standard_Real p,
                const TopAbs_Orientation theArcOr, const TopAbs_Orientation theVtxOr, const gp_Dir& N0)
{
  // p is positive when the line leaves towards the Ns x R side of the arc. With Ns = Z, R = X and
  // a line along Y, p = 1, which gives FORWARD on a FORWARD arc and REVERSED on a REVERSED one. p
  // is not normalised, so the test also depends on the size of the surface derivatives.
  TopAbs_Orientation s;
  if (std::abs(p) <= theTolTransition)
    s = TopAbs_EXTERNAL;
  else if ((p > 0.0 && theArcOr == TopAbs_FORWARD) || (p < 0.0 && theArcOr == TopAbs_REVERSED))
    s = TopAbs_FORWARD;
  else
    s = TopAbs_REVERSED;
  // s was chosen for the tangent as the arc's curve gives it; only now is the tangent turned to
  // the arc's sense in the domain.
  if (theArcOr == TopAbs_REVERSED)
    R.Reverse();
  theTrans.Compare(theTolTransition, gp_Dir(R), N0, 0.0, s, theVtxOr);
}
} // namespace

void IntPatch_ImpPrmIntersection_PathPoints::BuildRestrictionPathPoints(
    const IntPatch_TheSOnBounds& solrst, IntSurf_SequenceOfPathPoint& seqpdep,
    const Handle(Adaptor3d_TopolTool)& PDomain, IntPatch_TheSurfFunction& Func,
    const Handle(Adaptor3d_HSurface)& PSurf, TColStd_Array1OfInteger& Destination)
{
  const Standard_Integer NbPoints = solrst.NbPoints();
  const Standard_Integer aLow     = Destination.Lower() - 1; // entry of point j: aLow + j
  // Path points appended so far; n + 1 is the index of the one being built.
  Standard_Integer       n        = 0;
  IntSurf_PathPoint      PPoint;
  math_Vector            X(1, 2), F(1, 1);
  math_Matrix            D(1, 1, 1, 2);
  const gp_Dir           N0(1.0, 1.0, 1.0);

  for (Standard_Integer j = 1; j <= NbPoints; ++j)
  {
    if (Destination(aLow + j) != 0)
      continue;
    const IntPatch_ThePathPointOfTheSOnBounds& PStart = solrst.Point(j);
    const Handle(Adaptor2d_HCurve2d)&          anArc  = PStart.GetArc();
    const TopAbs_Orientation                   anOr   = PDomain->Orientation(anArc);
    Standard_Boolean                           passing = !isBoundaryOrientation(anOr);
    const gp_Pnt2d                             aX      = pairOf(PStart);
    PPoint.SetValue(PStart.Point3d(), aX.X(), aX.Y());
    X(1) = aX.X();
    X(2) = aX.Y();
    // Must come before IsTangent and the tangent directions, which take no point and answer for
    // the last evaluation.
    Func.Values(X, F, D);

    // The later boundary points on the vertex of point j, not yet placed.
    auto gatherVertex = [&](auto theOnEach) {
      const Handle(Adaptor3d_HVertex)& V = PStart.GetVertex();
      for (Standard_Integer k = j + 1; k <= NbPoints; ++k)
      {
        const IntPatch_ThePathPointOfTheSOnBounds& PK = solrst.Point(k);
        if (Destination(aLow + k) != 0 || PK.IsNewPoint() || !PDomain->Identical(V, PK.GetVertex()))
          continue;
        const gp_Pnt2d aXk = pairOf(PK);
        PPoint.AddUV(aXk.X(), aXk.Y());
        theOnEach(PK);
        Destination(aLow + k) = n + 1;
      }
    };

    if (Func.IsTangent())
    {
      PPoint.SetTangency(Standard_True);
      Destination(aLow + j) = n + 1;
      if (!PStart.IsNewPoint())
        gatherVertex([&](const IntPatch_ThePathPointOfTheSOnBounds& PK) {
          passing = passing && !isBoundaryOrientation(PDomain->Orientation(PK.GetArc()));
        });
      PPoint.SetPassing(passing);
      seqpdep.Append(PPoint);
      ++n;
      continue;
    }

    gp_Vec   dir3d = Func.TangentDirection3d();
    gp_Dir2d dir2d = Func.TangentDirection2d();
    gp_Pnt   aPs;
    gp_Vec   d1u, d1v;
    PSurf->D1(aX.X(), aX.Y(), aPs, d1u, d1v);
    const gp_Vec        Ns = d1u.Crossed(d1v);
    const gp_Vec        R  = arcTangent(PStart, d1u, d1v);
    const Standard_Real p  = dir3d.Dot(Ns.Crossed(R));

    if (PStart.IsNewPoint())
    {
      // Turns the line inward: on a FORWARD arc p = -2 becomes 2 after the reversal. On INTERNAL
      // and EXTERNAL arcs the direction stays as found.
      if ((p < 0.0 && anOr == TopAbs_FORWARD) || (p > 0.0 && anOr == TopAbs_REVERSED))
      {
        dir3d.Reverse();
        dir2d.Reverse();
      }
      PPoint.SetDirections(dir3d, dir2d);
      PPoint.SetPassing(passing);
      Destination(aLow + j) = n + 1;
      seqpdep.Append(PPoint);
      ++n;
      continue;
    }

    // A domain vertex: the arcs through it tell on which side the line is
    // inside the domain.
    TopTrans_CurveTransition aTrans;
    aTrans.Reset(gp_Dir(dir3d), N0, 0.0);
    if (isBoundaryOrientation(anOr))
      compareArc(aTrans, R, p, anOr, PDomain->Orientation(PStart.GetVertex()), N0);
    Destination(aLow + j) = n + 1;
    gatherVertex([&](const IntPatch_ThePathPointOfTheSOnBounds& PK) {
      const TopAbs_Orientation anOrK = PDomain->Orientation(PK.GetArc());
      if (!isBoundaryOrientation(anOrK))
        return;
      // One true boundary arc at the vertex makes the transition necessary, even when point j
      // itself came from an INTERNAL arc.
      passing                  = Standard_False;
      const gp_Vec        Rk   = arcTangent(PK, d1u, d1v);
      const Standard_Real pk   = dir3d.Dot(Ns.Crossed(Rk));
      compareArc(aTrans, Rk, pk, anOrK, PDomain->Orientation(PK.GetVertex()), N0);
    });

    Standard_Boolean aKeep = Standard_True;
    if (!passing)
    {
      // IN on both sides means the line passes through; IN before only means it arrives from
      // inside and is reversed to lead back in; IN after only is kept as it is; anything else, an
      // undecided state included, drops the vertex.
      const TopAbs_State b = aTrans.StateBefore(), a = aTrans.StateAfter();
      if (b == TopAbs_UNKNOWN || a == TopAbs_UNKNOWN)
        aKeep = Standard_False;
      else if (b == TopAbs_IN && a == TopAbs_IN)
        passing = Standard_True;
      else if (b == TopAbs_IN)
      {
        dir3d.Reverse();
        dir2d.Reverse();
      }
      else if (a != TopAbs_IN)
        aKeep = Standard_False;
    }
    if (aKeep)
    {
      PPoint.SetDirections(dir3d, dir2d);
      PPoint.SetPassing(passing);
      seqpdep.Append(PPoint);
      ++n;
    }
    else
    {
      // n does not advance on a drop, so the next kept point takes the same index: with n = 2 the
      // entries 3 become -3 and the following path point is 3 again.
      for (Standard_Integer k = j; k <= NbPoints; ++k)
        if (Destination(aLow + k) == n + 1)
          Destination(aLow + k) = -(n + 1);
    }
  }
}
