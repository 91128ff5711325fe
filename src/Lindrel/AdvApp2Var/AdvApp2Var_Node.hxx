// A node of the approximation grid: a point (U, V) where a cut in U meets a
// cut in V, with the partial derivatives (i in U, j in V, both from 0 up to
// the node's orders) of the approximated 3D function there, and an error per
// derivative.  Copies share the two arrays, so that values written into a
// copy taken out of the grid also appear in the grid's node.
#ifndef AdvApp2Var_Node_HeaderFile
#define AdvApp2Var_Node_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

class AdvApp2Var_Node
{
public:
  DEFINE_STANDARD_ALLOC

  //! At (0, 0), orders 2 and 2.
  Standard_EXPORT AdvApp2Var_Node();

  //! At (0, 0), orders iu and iv (arrays of at least one row and column).
  Standard_EXPORT AdvApp2Var_Node(const Standard_Integer iu, const Standard_Integer iv);

  //! At UV, orders iu >= 0 and iv >= 0.
  Standard_EXPORT AdvApp2Var_Node(const gp_XY& UV, const Standard_Integer iu, const Standard_Integer iv);

  gp_XY Coord() const { return myCoord; }

  void SetCoord(const Standard_Real x1, const Standard_Real x2) { myCoord.SetCoord(x1, x2); }

  Standard_Integer UOrder() const { return myOrdInU; }
  Standard_Integer VOrder() const { return myOrdInV; }

  //! Raises Standard_OutOfRange outside the orders.
  void SetPoint(const Standard_Integer iu, const Standard_Integer iv, const gp_Pnt& Pt)
  {
    myTruePoints->SetValue(iu, iv, Pt);
  }
  gp_Pnt Point(const Standard_Integer iu, const Standard_Integer iv) const { return myTruePoints->Value(iu, iv); }

  void SetError(const Standard_Integer iu, const Standard_Integer iv, const Standard_Real error)
  {
    myErrors->SetValue(iu, iv, error);
  }
  Standard_Real Error(const Standard_Integer iu, const Standard_Integer iv) const { return myErrors->Value(iu, iv); }

private:
  void allocate(const Standard_Integer theRows, const Standard_Integer theCols);

  gp_XY                         myCoord;
  Standard_Integer              myOrdInU;
  Standard_Integer              myOrdInV;
  Handle(TColgp_HArray2OfPnt)   myTruePoints;
  Handle(TColStd_HArray2OfReal) myErrors;
};

#endif
