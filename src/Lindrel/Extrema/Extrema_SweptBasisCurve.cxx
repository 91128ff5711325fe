/*
 * Switches on the type of a basis curve, either to fetch the frame of a conic or to run the
 * matching point/curve extrema. Both methods are stateless, and the result of Perform is left in
 * the caller's solver object.
 */
#include <Extrema_SweptBasisCurve.hxx>

#include <Adaptor3d_HCurve.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Precision.hxx>

#include <cmath>

gp_Ax2 Extrema_SweptBasisCurve::ConicFrame(const Adaptor3d_HCurve& theC)
{
  switch (theC.GetType())
  {
    case GeomAbs_Circle:
      return theC.Circle().Position();
    case GeomAbs_Ellipse:
      return theC.Ellipse().Position();
    case GeomAbs_Hyperbola:
      return theC.Hyperbola().Position();
    case GeomAbs_Parabola:
      return theC.Parabola().Position();
    default:
      // This is the reference frame at the origin, which a real conic may also have, so the result
      // alone does not tell that the curve was no conic.
      return gp_Ax2();
  }
}

Standard_Boolean Extrema_SweptBasisCurve::Perform(Extrema_ExtPElC& theExt, const gp_Pnt& P,
                                                  const Adaptor3d_HCurve& theC, const Standard_Real theTol)
{
  const Standard_Real anInf = Precision::Infinite();
  switch (theC.GetType())
  {
    case GeomAbs_Line:
      theExt.Perform(P, theC.Line(), theTol, -anInf, anInf);
      return Standard_True;
    case GeomAbs_Circle:
      // One full turn, whatever trimming theC has; limiting the results to the trimmed range is
      // left to the caller.
      theExt.Perform(P, theC.Circle(), theTol, 0.0, 2.0 * M_PI);
      return Standard_True;
    case GeomAbs_Ellipse:
      theExt.Perform(P, theC.Ellipse(), theTol, 0.0, 2.0 * M_PI);
      return Standard_True;
    case GeomAbs_Hyperbola:
      theExt.Perform(P, theC.Hyperbola(), theTol, -anInf, anInf);
      return Standard_True;
    case GeomAbs_Parabola:
      theExt.Perform(P, theC.Parabola(), theTol, -anInf, anInf);
      return Standard_True;
    default:
      return Standard_False;
  }
}
