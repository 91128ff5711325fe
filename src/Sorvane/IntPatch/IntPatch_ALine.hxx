// An intersection line of two quadrics on an analytic curve (kind 5), with
// its vertices; the line parameter of a vertex is a curve parameter.
//
// StartParameter, EndParameter and ComputeVertexParameters raise the curve's
// Standard_DomainError "IntAna_Curve::Domain" on a curve without domain;
// FirstVertex and LastVertex without a mark raise Standard_DomainError with
// an empty message.
#ifndef IntPatch_ALine_HeaderFile
#define IntPatch_ALine_HeaderFile

#include <IntAna_Curve.hxx>
#include <IntPatch_Line.hxx>
#include <IntPatch_LineWithVertices.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_ALine, IntPatch_Line)

class IntPatch_ALine : public IntPatch_LineWithVertices<IntPatch_Line>
{
  typedef IntPatch_LineWithVertices<IntPatch_Line> base_type;

public:
  Standard_EXPORT IntPatch_ALine(const IntAna_Curve& C, const Standard_Boolean Tang, const IntSurf_TypeTrans Trans1,
                                 const IntSurf_TypeTrans Trans2);
  Standard_EXPORT IntPatch_ALine(const IntAna_Curve& C, const Standard_Boolean Tang, const IntSurf_Situation Situ1,
                                 const IntSurf_Situation Situ2);
  Standard_EXPORT IntPatch_ALine(const IntAna_Curve& C, const Standard_Boolean Tang);

  // Appends P, without any test.
  Standard_EXPORT void  AddVertex(const IntPatch_Point& P);

  Standard_EXPORT const IntAna_Curve& Curve() const;

  // The ends of the curve's domain; Included is false at an open end.
  Standard_EXPORT Standard_Real StartParameter(Standard_Boolean& Included) const;
  Standard_EXPORT Standard_Real EndParameter(Standard_Boolean& Included) const;

  gp_Pnt PointAtParameter(const Standard_Real U) { return myCurve.Value(U); }
  // False where the derivative is not defined.
  Standard_Boolean TangentAtParameter(const Standard_Real U, gp_Pnt& P, gp_Vec& V) { return myCurve.D1u(U, P, V); }
  // False when P is not found on the curve.
  Standard_Boolean ParameterOfPoint(const gp_Pnt& P, Standard_Real& U) const { return myCurve.FindParameter(P, U); }

  // Adds the copies of vertices a turn away that the curve passes through,
  // orders the vertices, removes duplicates on one arc and the lesser of
  // close pairs, closes a curve open at both ends that meets itself, drops
  // free end vertices and merges the boundary data of close neighbours.
  Standard_EXPORT void ComputeVertexParameters(const Standard_Real Tol);

  DEFINE_STANDARD_RTTI(IntPatch_ALine)

private:
  IntAna_Curve          myCurve;
};

#endif
