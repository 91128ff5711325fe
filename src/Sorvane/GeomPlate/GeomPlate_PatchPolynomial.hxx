// The polynomial of one patch of a two-variable approximation, packed for
// evaluation at surface parameters: a parameter (x, y) strictly inside the
// patch is mapped to the normalised square [-1, 1]^2 of its coefficients.
// Used by the criteria of plate approximations.
#ifndef GeomPlate_PatchPolynomial_HeaderFile
#define GeomPlate_PatchPolynomial_HeaderFile

#include <gp_Vec.hxx>
#include <gp_XY.hxx>

#include <vector>

class AdvApp2Var_Patch;
class AdvApp2Var_Context;

class GeomPlate_PatchPolynomial
{
public:
  GeomPlate_PatchPolynomial(const AdvApp2Var_Patch& thePatch, const AdvApp2Var_Context& theContext);

  // True when (x, y) lies strictly inside the patch (a parameter on a
  // border belongs to no patch).
  bool Contains(const gp_XY& theUV) const noexcept
  {
    return u0 < theUV.X() && theUV.X() < u1 && v0 < theUV.Y() && theUV.Y() < v1;
  }

  // The derivative of orders (iu, iv) of the polynomial, taken in the
  // normalised parameters, at the surface parameters theUV.
  gp_Vec Value(const gp_XY& theUV, const int theIU, const int theIV) const;

private:
  double              u0, u1, v0, v1;
  int                 nbU, nbV;
  std::vector<double> coefficients; // three reals per (i, j), U index outermost
};

#endif
