/*
 * Collects points where the function vanishes and the intersection has a tangent, by running a
 * bounded root solver either from many starts or from a single given one. The solver and the
 * helpers communicate through F: its last evaluation holds the point, root and tangent that are
 * tested and stored, so these must be read before F is evaluated again. Both searches clear the
 * earlier results first and set the done flag last, so an exception on the way leaves the search
 * not done.
 */
#include <IntPatch_TheSearchInside.hxx>

#include <IntPatch_TheSurfFunction.hxx>

#include <Precision.hxx>
#include <math_FunctionSetRoot.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The interior point of the function's last root at (u, v).
IntSurf_InteriorPoint interiorPoint(IntPatch_TheSurfFunction& F, const Standard_Real u, const Standard_Real v)
{
  return IntSurf_InteriorPoint(F.Point(), u, v, F.TangentDirection3d(), gp_Vec2d(F.TangentDirection2d()));
}

// A root of F within its tolerance where the intersection has a tangent.
Standard_Boolean isRegularRoot(const math_FunctionSetRoot& theSolver, IntPatch_TheSurfFunction& F)
{
  // The tangent test comes last, so it is asked only of a converged solution whose residual is
  // within tolerance.
  return theSolver.IsDone() && std::fabs(F.Root()) <= F.RootTolerance() && !F.IsTangent();
}
} // namespace

IntPatch_TheSearchInside::IntPatch_TheSearchInside(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& Surf,
                                                   const Handle(Adaptor3d_TopolTool)& T, const Standard_Real Epsilon)
    : done(Standard_False)
{
  Perform(F, Surf, T, Epsilon);
}

void IntPatch_TheSearchInside::Perform(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& Surf,
                                       const Handle(Adaptor3d_TopolTool)& T, const Standard_Real Epsilon)
{
  done = Standard_False;
  list.Clear();

  Standard_Real          umin = Surf->FirstUParameter(), umax = Surf->LastUParameter();
  Standard_Real          vmin = Surf->FirstVParameter(), vmax = Surf->LastVParameter();
  const Standard_Integer nU = T->NbSamplesU(), nV = T->NbSamplesV(), n = T->NbSamples();

  // A step spans two sample spacings: a range of 0 to 10 with 10 samples gives 2, and a start at 5
  // searches 3 to 7.
  const Standard_Real du   = (umax - umin) / (nU * 0.5);
  const Standard_Real dv   = (vmax - vmin) / (nV * 0.5);
  const Standard_Real tolu = Surf->UResolution(Precision::Confusion());
  const Standard_Real tolv = Surf->VResolution(Precision::Confusion());
  // The classification tolerance is capped at a thousandth of either step: resolutions of 1e-7
  // give 1e-4, but a step of 0.05 lowers it to 5e-5.
  Standard_Real       aClassTol = 1000.0 * std::max(tolu, tolv);
  if (du * 0.001 < aClassTol)
    aClassTol = du * 0.001;
  if (dv * 0.001 < aClassTol)
    aClassTol = dv * 0.001;

  F.SetSurface(Surf);
  math_Vector         aTol(1, 2), aStart(1, 2), anInf(1, 2), aSup(1, 2), aValue(1, 1);
  aTol(1) = tolu;
  aTol(2) = tolv;
  math_FunctionSetRoot aSolver(F, aTol, 100);

  // Narrowing the box by a hundredth of a step keeps the solver off the surface bounds; 0 to 10
  // with step 2 becomes 0.02 to 9.98.
  umin += du * 0.01;
  vmin += dv * 0.01;
  umax -= du * 0.01;
  vmax -= dv * 0.01;

  for (Standard_Integer i = 1; i <= n + 12; ++i)
  {
    Standard_Real us = 0.0, vs = 0.0;
    if (i <= n)
    {
      gp_Pnt2d aP2d;
      gp_Pnt   aP3d;
      T->SamplePoint(i, aP2d, aP3d);
      us = aP2d.X();
      vs = aP2d.Y();
    }
    else
    {
      // Near the corners of the box: four starts at 0.02 of a cell, four at
      // 0.005.  The starts n + 5 .. n + 8 would repeat n + 1 .. n + 4.
      const Standard_Integer k = i - n;
      if (k >= 5 && k <= 8)
        continue;
      const Standard_Real c = k <= 8 ? 0.02 : 0.005;
      const Standard_Integer aCorner = (k - 1) % 4;
      us = (aCorner == 0 || aCorner == 2) ? umin + c * du : umax - c * du;
      vs = aCorner <= 1 ? vmin + c * dv : vmax - c * dv;
    }
    const Standard_Real a1 = std::max(umin, us - du), b1 = std::max(vmin, vs - dv);
    const Standard_Real a2 = std::min(umax, us + du), b2 = std::min(vmax, vs + dv);
    aStart(1) = us;
    aStart(2) = vs;
    if (i <= n)
    {
      // Too far from the quadric to vanish within the window.
      const gp_Pnt P1 = Surf->Value(a1, b1), P2 = Surf->Value(a2, b2);
      F.Value(aStart, aValue);
      // In unsquared terms, a start is dropped when its value exceeds about 1.73 times the
      // distance between the window's opposite corners.
      if (aValue(1) * aValue(1) > 3.0 * P1.SquareDistance(P2))
        continue;
    }
    anInf(1) = a1;
    anInf(2) = b1;
    aSup(1)  = a2;
    aSup(2)  = b2;
    aSolver.Perform(F, aStart, anInf, aSup);
    if (!isRegularRoot(aSolver, F))
      continue;

    const math_Vector&  aRoot = aSolver.Root();
    const Standard_Real u = aRoot(1), v = aRoot(2);
    const gp_Pnt&       P = F.Point();
    Standard_Boolean    aRepeat = Standard_False;
    // Both the 3D point and the parameters must agree, so one place reached at two distant u
    // values, as on a seam, is kept twice.
    for (Standard_Integer j = 1; j <= list.Length() && !aRepeat; ++j)
    {
      const IntSurf_InteriorPoint& aKept = list.Value(j);
      const gp_Pnt&                Q     = aKept.Value();
      aRepeat = std::fabs(P.X() - Q.X()) <= Epsilon && std::fabs(P.Y() - Q.Y()) <= Epsilon
             && std::fabs(P.Z() - Q.Z()) <= Epsilon && std::fabs(u - aKept.UParameter()) <= tolu
             && std::fabs(v - aKept.VParameter()) <= tolv;
    }
    if (aRepeat)
      continue;
    // A root classified on the domain boundary is dropped too.
    if (T->Classify(gp_Pnt2d(u, v), aClassTol, Standard_False) == TopAbs_IN)
      list.Append(interiorPoint(F, u, v));
  }
  done = Standard_True;
}

void IntPatch_TheSearchInside::Perform(IntPatch_TheSurfFunction& F, const Handle(Adaptor3d_HSurface)& Surf,
                                       const Standard_Real UStart, const Standard_Real VStart)
{
  done = Standard_False;
  list.Clear();
  const Standard_Real umin = Surf->FirstUParameter(), umax = Surf->LastUParameter();
  const Standard_Real vmin = Surf->FirstVParameter(), vmax = Surf->LastVParameter();
  const Standard_Real tolu = Surf->UResolution(Precision::Confusion());
  const Standard_Real tolv = Surf->VResolution(Precision::Confusion());
  // A start outside the box gives a finished search with no points, and F keeps its previous
  // surface.
  if (UStart - umin > -tolu && UStart - umax < tolu && VStart - vmin > -tolv && VStart - vmax < tolv)
  {
    F.SetSurface(Surf);
    math_Vector aTol(1, 2), aStart(1, 2), anInf(1, 2), aSup(1, 2);
    aTol(1)   = tolu;
    aTol(2)   = tolv;
    aStart(1) = UStart;
    aStart(2) = VStart;
    // The full bounds serve here, so a root on the border of the box can be kept.
    anInf(1)  = umin;
    anInf(2)  = vmin;
    aSup(1)   = umax;
    aSup(2)   = vmax;
    math_FunctionSetRoot aSolver(F, aTol, 100);
    aSolver.Perform(F, aStart, anInf, aSup);
    if (isRegularRoot(aSolver, F))
    {
      const math_Vector& aRoot = aSolver.Root();
      list.Append(interiorPoint(F, aRoot(1), aRoot(2)));
    }
  }
  done = Standard_True;
}
