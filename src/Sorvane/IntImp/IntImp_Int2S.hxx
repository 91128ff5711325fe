// One point of the intersection of two parametric surfaces, solved from a
// guess (U1, V1, U2, V2) with one parameter held fixed: the three others
// are brought by a Newton-type root finder inside the parameter boxes
// (widened by 1%) so that both surface points meet within the tolerance.
// It reports the point with its tangent direction in 3D and in both
// parameter planes, or that the surfaces are tangent there.
//
// Accessors check, in this order: done (StdFail_NotDone), not empty
// (Standard_DomainError), not tangent for the directions
// (StdFail_UndefinedDerivative).  The default constructor raises
// Standard_ConstructionError.  No solve raises on numerical failure.
#ifndef IntImp_Int2S_HeaderFile
#define IntImp_Int2S_HeaderFile

#include <IntImp_ZerParFunc.hxx>
#include <IntSurf_PntOn2S.hxx>

class math_FunctionSetRoot;

class IntImp_Int2S
{
public:
  DEFINE_STANDARD_ALLOC

  // Raises Standard_ConstructionError, always.
  Standard_EXPORT IntImp_Int2S();

  // Done and empty; nothing solved.  Tol is compared with the distance
  // between the two surface points of a root.
  Standard_EXPORT IntImp_Int2S(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
                               const Standard_Real Tol);

  // The same, then a solve from Param with a root finder of 15 iterations.
  Standard_EXPORT IntImp_Int2S(const TColStd_Array1OfReal& Param, const Handle(Adaptor3d_HSurface)& S1,
                               const Handle(Adaptor3d_HSurface)& S2, const Standard_Real Tol);

  // Chooses the fixed parameter, solves, and brings a root found outside
  // the boxes back onto them; returns the last code used.  Rsnld is built by
  // the caller on Function().
  Standard_EXPORT IntImp_ConstIsoparametric Perform(const TColStd_Array1OfReal& Param, math_FunctionSetRoot& Rsnld);

  // One solve with ChoixIso held fixed; returns the best code at the point
  // found when it is not tangent, otherwise ChoixIso.
  Standard_EXPORT IntImp_ConstIsoparametric Perform(const TColStd_Array1OfReal& Param, math_FunctionSetRoot& Rsnld,
                                                    const IntImp_ConstIsoparametric ChoixIso);

  Standard_Boolean IsDone() const noexcept { return done; }

  // The answers of the last solve, inline (the walking reads them at every
  // step); the checks raise out of line.
  Standard_Boolean IsEmpty() const
  {
    if (!done)
      checkFound(" IntImp_Int2S::IsEmpty() ");
    return empty;
  }
  const IntSurf_PntOn2S& Point() const
  {
    if (!done || empty)
      checkFound(" IntImp_Int2S::Point() ");
    return pint;
  }
  Standard_Boolean IsTangent() const
  {
    if (!done || empty)
      checkFound(" IntImp_Int2S::IsTangent () ");
    return tangent;
  }
  const gp_Dir& Direction() const
  {
    if (!done || empty || tangent)
      checkDirection(" IntImp_Int2S::Direction () ");
    return d3d;
  }
  const gp_Dir2d& DirectionOnS1() const
  {
    if (!done || empty || tangent)
      checkDirection(" IntImp_Int2S::DirectionOnS1 () ");
    return d2d1;
  }
  const gp_Dir2d& DirectionOnS2() const
  {
    if (!done || empty || tangent)
      checkDirection(" IntImp_Int2S::DirectionOnS2 () ");
    return d2d2;
  }

  IntImp_ZerParFunc& Function() noexcept { return myZerParFunc; }

  // Write access to the point found (the walking clips its parameters).
  IntSurf_PntOn2S& ChangePoint() noexcept { return pint; }

private:
  // Raise what the state calls for (not done, empty, tangent) with theText.
  Standard_EXPORT void checkFound(const char* theText) const;
  Standard_EXPORT void checkDirection(const char* theText) const;

  Standard_Boolean  done;
  Standard_Boolean  empty;
  IntSurf_PntOn2S   pint;
  Standard_Boolean  tangent;
  gp_Dir            d3d;
  gp_Dir2d          d2d1;
  gp_Dir2d          d2d2;
  IntImp_ZerParFunc myZerParFunc;
  Standard_Real     tol;
  Standard_Real     myLow[4];  // first U1, V1, U2, V2 of the boxes
  Standard_Real     myHigh[4]; // last U1, V1, U2, V2
};

#endif
