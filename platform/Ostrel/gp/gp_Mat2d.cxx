/*
 * Inverts a 2 x 2 matrix by swapping the diagonal, negating the rest and dividing.
 */
#include <gp_Mat2d.hxx>

void gp_Mat2d::Invert()
{
  const Standard_Real aDet = Determinant();
  if (std::fabs(aDet) <= gp::Resolution())
    Standard_ConstructionError::Raise("");
  *this = gp_Mat2d(myMat[1][1] / aDet, -myMat[0][1] / aDet, -myMat[1][0] / aDet, myMat[0][0] / aDet);
}
