// Connect point (type 132): a point of a network with its flags, its
// identifying texts and their optional display templates, an optional
// display symbol and the network subfigure it may belong to.  The swap
// flag is stored as given (a file may carry any integer there).
#ifndef IGESDraw_ConnectPoint_HeaderFile
#define IGESDraw_ConnectPoint_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <TCollection_HAsciiString.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_ConnectPoint, IGESData_IGESEntity)

class IGESDraw_ConnectPoint : public IGESData_IGESEntity
{
public:
  // Leaves the numbers at 0 and the handles null, so the four Has methods return false until Init
  // has run. The type and form numbers are set by Init, not here.
  Standard_EXPORT IGESDraw_ConnectPoint();

  // Stores every value as given and sets type 132, form 0.
  Standard_EXPORT void Init(const gp_XYZ&                                thePoint,
                            const Handle(IGESData_IGESEntity)&           theDisplaySymbol,
                            const Standard_Integer                       theTypeFlag,
                            const Standard_Integer                       theFunctionFlag,
                            const Handle(TCollection_HAsciiString)&      theFunctionIdentifier,
                            const Handle(IGESGraph_TextDisplayTemplate)& theIdentifierTemplate,
                            const Handle(TCollection_HAsciiString)&      theFunctionName,
                            const Handle(IGESGraph_TextDisplayTemplate)& theFunctionTemplate,
                            const Standard_Integer                       thePointIdentifier,
                            const Standard_Integer                       theFunctionCode,
                            const Standard_Integer                       theSwapFlag,
                            const Handle(IGESData_IGESEntity)&           theOwnerSubfigure);

  // Builds a new point from the stored coordinates, before any location is applied. Changing the
  // returned point does not change the entity.
  gp_Pnt Point() const { return gp_Pnt(myPoint); }
  // The point moved by the entity's location.
  Standard_EXPORT gp_Pnt TransformedPoint() const;

  // Looks only at whether the handle is set; use it before working with DisplaySymbol().
  Standard_Boolean                      HasDisplaySymbol() const { return !myDisplaySymbol.IsNull(); }
  // Null when there is no symbol. Otherwise it refers to the same object the entity holds, not to
  // a copy.
  Handle(IGESData_IGESEntity)           DisplaySymbol() const { return myDisplaySymbol; }
  // The integer as stored: Init checks no range, so a caller that switches on it needs a branch
  // for unexpected values.
  Standard_Integer                      TypeFlag() const noexcept { return myTypeFlag; }
  Standard_Integer                      FunctionFlag() const noexcept { return myFunctionFlag; }
  // May be null. The two texts have no Has method, unlike their templates, so test the returned
  // handle itself.
  Handle(TCollection_HAsciiString)      FunctionIdentifier() const { return myFunctionIdentifier; }
  // Says nothing about the text: the identifier may still be null when this is true.
  Standard_Boolean                      HasIdentifierTemplate() const { return !myIdentifierTemplate.IsNull(); }
  Handle(IGESGraph_TextDisplayTemplate) IdentifierTemplate() const { return myIdentifierTemplate; }
  // May be null, under the same rule as FunctionIdentifier().
  Handle(TCollection_HAsciiString)      FunctionName() const { return myFunctionName; }
  Standard_Boolean                      HasFunctionTemplate() const { return !myFunctionTemplate.IsNull(); }
  Handle(IGESGraph_TextDisplayTemplate) FunctionTemplate() const { return myFunctionTemplate; }
  Standard_Integer                      PointIdentifier() const noexcept { return myPointIdentifier; }
  Standard_Integer                      FunctionCode() const noexcept { return myFunctionCode; }
  // True when the stored swap flag is not 0.
  Standard_Boolean                      SwapFlag() const noexcept { return mySwapFlag != 0; }
  Standard_Boolean                      HasOwnerSubfigure() const { return !myOwnerSubfigure.IsNull(); }
  // Typed as a general entity, and Init does not check its kind, so downcast before using it as a
  // particular subfigure.
  Handle(IGESData_IGESEntity)           OwnerSubfigure() const { return myOwnerSubfigure; }

  DEFINE_STANDARD_RTTI(IGESDraw_ConnectPoint)

private:
  // Reaches the private fields directly, so a change to a field's type or meaning has to be
  // matched there as well.
  friend class IGESDraw_ToolConnectPoint;

  // In the entity's own coordinates; storing a moved point here would make TransformedPoint()
  // apply the location twice.
  gp_XYZ                                myPoint;
  Handle(IGESData_IGESEntity)           myDisplaySymbol;
  Standard_Integer                      myTypeFlag;
  Standard_Integer                      myFunctionFlag;
  // The strings are held by handle and shared with whoever passed them, so an edit made through
  // another handle is seen here.
  Handle(TCollection_HAsciiString)      myFunctionIdentifier;
  Handle(IGESGraph_TextDisplayTemplate) myIdentifierTemplate;
  Handle(TCollection_HAsciiString)      myFunctionName;
  Handle(IGESGraph_TextDisplayTemplate) myFunctionTemplate;
  Standard_Integer                      myPointIdentifier;
  Standard_Integer                      myFunctionCode;
  // Kept as an integer so that the exact value survives: 3 stays 3 here, while SwapFlag() returns
  // true for 3 as it does for 1.
  Standard_Integer                      mySwapFlag;
  // A counted handle: the owner stays alive as long as this point refers to it.
  Handle(IGESData_IGESEntity)           myOwnerSubfigure;
};

#endif
