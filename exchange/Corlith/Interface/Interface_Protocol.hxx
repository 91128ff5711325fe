// The list of the entity classes of one norm or package, and what the
// framework asks of them.
//
// Case numbers: CaseNumber(obj) is TypeNumber of the object's dynamic type,
// a positive number for a class that the protocol knows, 0 otherwise (and
// for a null object).  Protocols build on others through NbResources and
// Resource (from 1); the libraries of modules follow these resources.
#ifndef Interface_Protocol_HeaderFile
#define Interface_Protocol_HeaderFile

#include <MMgt_TShared.hxx>
#include <Standard_Type.hxx>

class Interface_Graph;
DEFINE_STANDARD_HANDLE(Interface_Check, MMgt_TShared)
DEFINE_STANDARD_HANDLE(Interface_InterfaceModel, MMgt_TShared)

DEFINE_STANDARD_HANDLE(Interface_Protocol, MMgt_TShared)

class Interface_Protocol : public MMgt_TShared
{
public:
  // The number of protocols this one builds on.
  Standard_EXPORT virtual Standard_Integer NbResources() const = 0;
  // Resource theNum, from 1.
  Standard_EXPORT virtual Handle(Interface_Protocol) Resource(const Standard_Integer theNum) const = 0;

  // TypeNumber of the dynamic type of theObj; 0 for a null object.
  Standard_EXPORT virtual Standard_Integer CaseNumber(const Handle(Standard_Transient)& theObj) const;

  // True: the case of an object is given by its dynamic type alone.
  Standard_EXPORT virtual Standard_Boolean IsDynamicType(const Handle(Standard_Transient)& theObj) const;
  // 1: an object has one type.
  Standard_EXPORT virtual Standard_Integer NbTypes(const Handle(Standard_Transient)& theObj) const;
  // The type of theObj (its dynamic type), null for a null object.
  Standard_EXPORT Handle(Standard_Type) Type(const Handle(Standard_Transient)& theObj,
                                             const Standard_Integer            theNum = 1) const;

  // The case number of a class; 0 when the protocol does not know it.
  Standard_EXPORT virtual Standard_Integer TypeNumber(const Handle(Standard_Type)& theType) const = 0;

  // Checks of a whole model beyond its entities; true and nothing added here.
  Standard_EXPORT virtual Standard_Boolean GlobalCheck(const Interface_Graph&  theGraph,
                                                       Handle(Interface_Check)& theCheck) const;

  // A new empty model of the norm.
  Standard_EXPORT virtual Handle(Interface_InterfaceModel) NewModel() const = 0;
  // Whether theModel is a model of the norm.
  Standard_EXPORT virtual Standard_Boolean IsSuitableModel(const Handle(Interface_InterfaceModel)& theModel) const = 0;
  // A new entity for a record that nothing recognises.
  Standard_EXPORT virtual Handle(Standard_Transient) UnknownEntity() const = 0;
  // Whether theEnt is such an entity.
  Standard_EXPORT virtual Standard_Boolean IsUnknownEntity(const Handle(Standard_Transient)& theEnt) const = 0;

  DEFINE_STANDARD_RTTI(Interface_Protocol)
};

#endif
