// Shell (type 514; form 1, closed, or 2, open): faces, each with an
// orientation flag (non-zero: the face is used with its own orientation).
#ifndef IGESSolid_Shell_HeaderFile
#define IGESSolid_Shell_HeaderFile

#include <IGESSolid_HArray1OfFace.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Shell, IGESData_IGESEntity)

class IGESSolid_Shell : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_Shell();

  // Stores both arrays (shared, not copied); sets type 514, form 1.  Both
  // null make a shell without faces.  Otherwise raises
  // Standard_DimensionError "IGESSolid_Shell : Init", the entity unchanged,
  // unless both start at 1 with the same length.
  Standard_EXPORT void Init(const Handle(IGESSolid_HArray1OfFace)&  theFaces,
                            const Handle(TColStd_HArray1OfInteger)& theOrient);

  // The form is 1.
  Standard_Boolean IsClosed() const noexcept { return FormNumber() == 1; }
  // Type 514, form 1 when theClosed, else 2.
  Standard_EXPORT void SetClosed(const Standard_Boolean theClosed);

  // 0 without faces.
  Standard_Integer NbFaces() const noexcept { return myFaces.IsNull() ? 0 : myFaces->Length(); }
  // Face theIndex and whether its flag is not 0 (1 to NbFaces, else
  // Standard_OutOfRange).
  Standard_EXPORT Handle(IGESSolid_Face) Face(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Boolean       Orientation(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_Shell)

private:
  Handle(IGESSolid_HArray1OfFace)  myFaces;
  Handle(TColStd_HArray1OfInteger) myOrientation;
};

#endif
