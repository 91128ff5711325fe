/*
 * Places a section in a frame, revolves it about the frame's axis and measures the gap between a
 * guide point and that surface, with its derivatives. The constructor settles once whether the
 * section is constant; SetParam then builds the placed curve and the surface that the evaluations
 * read. SetParam must therefore run before them, and again whenever the frame changes. DerivT goes
 * through DSDT, which uses LocalPoint to get the section point in frame coordinates.
 */
#include <GeomFill_FunctionGuide.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <iostream>

GeomFill_FunctionGuide::GeomFill_FunctionGuide(const Handle(GeomFill_SectionLaw)& S,
                                               const Handle(Adaptor3d_HCurve)& guide, const Standard_Real ParamOnLaw)
    : TheGuide(guide),
      TheLaw(S),
      isconst(Standard_False),
      First(0.0),
      Last(0.0),
      TheUonS(ParamOnLaw),
      Centre(0.0, 0.0, 0.0),
      Dir(0.0, 0.0, 0.0),
      XDir(0.0, 0.0, 0.0)
{
  Standard_Real anError = Precision::Confusion();
  // The law must both call itself constant and leave an error within Precision::Confusion();
  // otherwise SetParam rebuilds the section from the law's poles.
  isconst               = TheLaw->IsConstant(anError) && anError <= Precision::Confusion();
  if (isconst)
  {
    TheConst = TheLaw->ConstantSection();
    First    = TheConst->FirstParameter();
    Last     = TheConst->LastParameter();
  }
}

void GeomFill_FunctionGuide::SetParam(const Standard_Real, const gp_Pnt& C, const gp_XYZ& D, const gp_XYZ& DX)
{
  Centre = C.XYZ();
  Dir    = D;
  // The frame's X direction made perpendicular to its axis.
  const gp_Dir aMain(D);
  // With D = (0, 0, 2) and DX = (3, 0, 4), aMain is (0, 0, 1), anX is (3, 0, 0) and XDir is (1, 0,
  // 0). D must not be null nor DX parallel to it, because gp_Dir raises an exception on a null
  // vector.
  gp_XYZ       anX = DX - (DX * aMain.XYZ()) * aMain.XYZ();
  XDir           = gp_Dir(anX).XYZ();
  const gp_Ax3 aFrame(C, aMain, gp_Dir(XDir));
  gp_Trsf      aPlace;
  // Maps frame coordinates to world ones: (x, y, z) goes to C + x X + y Y + z A, the convention
  // LocalPoint inverts and DSDT differentiates.
  aPlace.SetTransformation(aFrame, gp_Ax3());

  // The copy keeps TheConst in local coordinates. Transform below changes TheCurve in place, so
  // placing TheConst itself would pile each placement on the last.
  if (isconst)
    TheCurve = new Geom_TrimmedCurve(Handle(Geom_Curve)::DownCast(TheConst->Copy()), First, Last, Standard_True,
                                     Standard_True);
  else
  {
    Standard_Integer aNbPoles, aNbKnots, aDegree;
    TheLaw->SectionShape(aNbPoles, aNbKnots, aDegree);
    TColStd_Array1OfInteger aMults(1, aNbKnots);
    TColStd_Array1OfReal    aKnots(1, aNbKnots), aWeights(1, aNbPoles);
    TColgp_Array1OfPnt      aPoles(1, aNbPoles);
    TheLaw->Mults(aMults);
    TheLaw->Knots(aKnots);
    TheLaw->D0(TheUonS, aPoles, aWeights);
    if (TheLaw->IsRational())
      TheCurve = new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, aDegree, TheLaw->IsUPeriodic(),
                                       Standard_True);
    else
      TheCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, aDegree, TheLaw->IsUPeriodic());
  }
  TheCurve->Transform(aPlace);
  TheSurface = new Geom_SurfaceOfRevolution(TheCurve, gp_Ax1(C, aMain));
}

gp_XYZ GeomFill_FunctionGuide::LocalPoint(const Standard_Real v) const
{
  const gp_XYZ aMain = gp_Dir(Dir).XYZ();
  const gp_XYZ anY   = aMain.Crossed(XDir);
  const gp_XYZ aRel  = TheCurve->Value(v).XYZ() - Centre;
  return gp_XYZ(aRel * XDir, aRel * anY, aRel * aMain);
}

Standard_Boolean GeomFill_FunctionGuide::Value(const math_Vector& X, math_Vector& F)
{
  const gp_Pnt aG = TheGuide->Value(X(1));
  const gp_Pnt aS = TheSurface->Value(X(2), X(3));
  for (Standard_Integer i = 1; i <= 3; ++i)
    F(i) = aG.Coord(i) - aS.Coord(i);
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionGuide::Derivatives(const math_Vector& X, math_Matrix& D)
{
  math_Vector F(1, 3);
  return Values(X, F, D);
}

Standard_Boolean GeomFill_FunctionGuide::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  gp_Pnt aG, aS;
  gp_Vec aDG, aSu, aSv;
  TheGuide->D1(X(1), aG, aDG);
  TheSurface->D1(X(2), X(3), aS, aSu, aSv);
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    // Rows are coordinates and columns are w, u, v; the surface enters F with a minus sign, hence
    // the negated columns 2 and 3.
    F(i)    = aG.Coord(i) - aS.Coord(i);
    D(i, 1) = aDG.Coord(i);
    D(i, 2) = -aSu.Coord(i);
    D(i, 3) = -aSv.Coord(i);
  }
  return Standard_True;
}

Standard_Boolean GeomFill_FunctionGuide::DerivT(const math_Vector& X, const gp_XYZ& DCentre, const gp_XYZ& DDir,
                                                math_Vector& DFDT)
{
  gp_Vec aDS;
  // At fixed w the guide point does not depend on the frame, so only the surface term moves and
  // DFDT is -DS.
  DSDT(X(2), X(3), DCentre, DDir, aDS);
  for (Standard_Integer i = 1; i <= 3; ++i)
    DFDT(i) = -aDS.Coord(i);
  return Standard_True;
}

void GeomFill_FunctionGuide::DSDT(const Standard_Real U, const Standard_Real V, const gp_XYZ& DCentre,
                                  const gp_XYZ& DDir, gp_Vec& DS) const
{
  if (!isconst)
    std::cout << "Not implemented" << std::endl;
  // S(u, v) = C + x (cos u X + sin u Y) + y (cos u Y - sin u X) + z A, the
  // unit axis A turning at A' (DDir without its part along A, over |D|),
  // X carried by the smallest rotation (X' = -(X.A') A) and Y = A ^ X.
  const Standard_Real aNorm = Dir.Modulus();
  const gp_XYZ        A     = Dir / aNorm;
  const gp_XYZ        dA    = (DDir - (DDir * A) * A) / aNorm;
  const gp_XYZ        dX    = -(XDir * dA) * A;
  const gp_XYZ        dY    = dA.Crossed(XDir) + A.Crossed(dX);
  const gp_XYZ        aLoc  = LocalPoint(V);
  const Standard_Real c = std::cos(U), s = std::sin(U);
  // With D = A = (0, 0, 1), X = (1, 0, 0), DDir = (0.1, 0, 0), u = 0 and local point (2, 0, 1): dX
  // = (0, 0, -0.1), dY is null, and DS is DCentre + (0.1, 0, -0.2).
  DS.SetXYZ(DCentre + aLoc.X() * (c * dX + s * dY) + aLoc.Y() * (c * dY - s * dX) + aLoc.Z() * dA);
}
