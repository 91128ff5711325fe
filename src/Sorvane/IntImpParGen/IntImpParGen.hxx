// Turns a raw 2D intersection (point, parameters, derivatives of both curves)
// into result terms: the position of the point on a domain, the transitions
// of the two curves, and the normalisation of a parameter on a closed domain.
#ifndef IntImpParGen_HeaderFile
#define IntImpParGen_HeaderFile

#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Transition.hxx>
#include <gp_Vec2d.hxx>

class IntImpParGen
{
public:
  DEFINE_STANDARD_ALLOC

  // Head or End when P lies within the tolerance of that end point; the
  // parameter decides only between two ends that both apply.
  Standard_EXPORT static void DeterminePosition(IntRes2d_Position& Pos, const IntRes2d_Domain& Dom,
                                                const gp_Pnt2d& P, const Standard_Real Param);

  // Transitions from the tangents alone; false when a tangent is null or the
  // curves are tangent (the transitions then hold only their positions).
  Standard_EXPORT static Standard_Boolean DetermineTransition(const IntRes2d_Position Pos1, const gp_Vec2d& Tan1,
                                                              IntRes2d_Transition& Trans1,
                                                              const IntRes2d_Position Pos2, const gp_Vec2d& Tan2,
                                                              IntRes2d_Transition& Trans2, const Standard_Real Tol);

  // Transitions with the second derivatives; a null tangent is replaced by
  // the second derivative of its curve.
  Standard_EXPORT static void DetermineTransition(const IntRes2d_Position Pos1, gp_Vec2d& Tan1,
                                                  const gp_Vec2d& Norm1, IntRes2d_Transition& Trans1,
                                                  const IntRes2d_Position Pos2, gp_Vec2d& Tan2,
                                                  const gp_Vec2d& Norm2, IntRes2d_Transition& Trans2,
                                                  const Standard_Real Tol);

  // Brings a parameter of a closed domain into its bounds by whole periods;
  // on an open domain, or one without a positive period, returns it unchanged.
  Standard_EXPORT static Standard_Real NormalizeOnDomain(Standard_Real& Par, const IntRes2d_Domain& Dom);
};

#endif
