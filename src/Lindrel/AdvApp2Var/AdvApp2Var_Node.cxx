/*
 * Gives a node its two arrays, indexed from 0 to the order in each direction and filled with
 * zeros.
 */
#include <AdvApp2Var_Node.hxx>

#include <algorithm>

void AdvApp2Var_Node::allocate(const Standard_Integer theRows, const Standard_Integer theCols)
{
  myTruePoints = new TColgp_HArray2OfPnt(0, theRows, 0, theCols, gp_Pnt(0.0, 0.0, 0.0));
  myErrors     = new TColStd_HArray2OfReal(0, theRows, 0, theCols, 0.0);
}

AdvApp2Var_Node::AdvApp2Var_Node()
    : myCoord(0.0, 0.0),
      myOrdInU(2),
      myOrdInV(2)
{
  allocate(2, 2);
}

AdvApp2Var_Node::AdvApp2Var_Node(const Standard_Integer iu, const Standard_Integer iv)
    : myCoord(0.0, 0.0),
      myOrdInU(iu),
      myOrdInV(iv)
{
  // An order of -1 would put the upper bound below the lower bound 0; the members still keep -1.
  allocate(std::max(0, iu), std::max(0, iv));
}

AdvApp2Var_Node::AdvApp2Var_Node(const gp_XY& UV, const Standard_Integer iu, const Standard_Integer iv)
    : myCoord(UV),
      myOrdInU(iu),
      myOrdInV(iv)
{
  allocate(iu, iv);
}
