// Base of every IGES entity: type and form numbers, the fields of the
// directory entry and the associativity and property lists that follow the
// parameters of the entity in a file.  The entity's own parameters live in
// the derived classes.
//
// Directory fields that designate other entities are held as handles, in
// slots numbered like the directory fields: 3 structure, 4 line font,
// 5 level list, 6 view, 7 transformation, 8 label display, 13 colour.  The
// line font and the colour also have a switch (0 void, n > 0 a pattern or
// colour number, -1 a reference), the level an integer (0 none, n > 0 a
// level number, -1 the level list applies).  A slot may hold an entity of
// an unexpected kind (InitDirFieldEntity): the typed accessor then gives a
// null handle while DirFieldEntity gives the stored entity.
//
// Status word: bits 0-3 blank status, 4-7 subordinate switch, 8-11 use flag,
// 12-15 hierarchy; bit 17 is set when the associativities were loaded by the
// reader, bit 18 when the properties were.
#ifndef IGESData_IGESEntity_HeaderFile
#define IGESData_IGESEntity_HeaderFile

#include <IGESData_DefList.hxx>
#include <IGESData_DefSwitch.hxx>
#include <IGESData_DefType.hxx>
#include <IGESData_IGESType.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_EntityList.hxx>
#include <MMgt_TShared.hxx>
#include <TCollection_HAsciiString.hxx>
#include <gp_GTrsf.hxx>

DEFINE_STANDARD_HANDLE(IGESData_IGESEntity, MMgt_TShared)
DEFINE_STANDARD_HANDLE(IGESData_LineFontEntity, IGESData_IGESEntity)
DEFINE_STANDARD_HANDLE(IGESData_LevelListEntity, IGESData_IGESEntity)
DEFINE_STANDARD_HANDLE(IGESData_ViewKindEntity, IGESData_IGESEntity)
DEFINE_STANDARD_HANDLE(IGESData_TransfEntity, IGESData_IGESEntity)
DEFINE_STANDARD_HANDLE(IGESData_LabelDisplayEntity, IGESData_IGESEntity)
DEFINE_STANDARD_HANDLE(IGESData_ColorEntity, IGESData_IGESEntity)

class IGESData_IGESReaderTool;
class IGESData_GeneralModule;
class IGESData_DirChecker;

class IGESData_IGESEntity : public MMgt_TShared
{
public:
  // Type and form.
  Standard_Integer  TypeNumber() const noexcept { return myType; }
  Standard_Integer  FormNumber() const noexcept { return myForm; }
  IGESData_IGESType IGESType() const noexcept { return IGESData_IGESType(myType, myForm); }

  // Directory field 3.
  Standard_Boolean                   HasStructure() const noexcept { return !myStructure.IsNull(); }
  const Handle(IGESData_IGESEntity)& Structure() const noexcept { return myStructure; }

  // Directory field 4.
  Standard_EXPORT virtual IGESData_DefType DefLineFont() const;
  Standard_Integer                         RankLineFont() const noexcept { return myLineFont.Value(); }
  Standard_EXPORT Handle(IGESData_LineFontEntity) LineFont() const;

  // Directory field 5.
  Standard_EXPORT virtual IGESData_DefList DefLevel() const;
  Standard_Integer                         Level() const noexcept { return myLevel; }
  Standard_EXPORT Handle(IGESData_LevelListEntity) LevelList() const;

  // Directory field 6.
  Standard_EXPORT virtual IGESData_DefList        DefView() const;
  Standard_EXPORT Handle(IGESData_ViewKindEntity) View() const;
  Standard_EXPORT Handle(IGESData_ViewKindEntity) SingleView() const;
  Standard_EXPORT Handle(IGESData_ViewKindEntity) ViewList() const;

  // Directory field 7.
  Standard_Boolean                      HasTransf() const noexcept { return !myTransf.IsNull(); }
  Standard_EXPORT Handle(IGESData_TransfEntity) Transf() const;

  // Directory field 8.
  Standard_Boolean HasLabelDisplay() const noexcept { return !myLabDisplay.IsNull(); }
  Standard_EXPORT Handle(IGESData_LabelDisplayEntity) LabelDisplay() const;

  // Directory field 9, unpacked.
  Standard_Integer BlankStatus() const noexcept { return myStatus & 15; }
  Standard_Integer SubordinateStatus() const noexcept { return (myStatus >> 4) & 15; }
  Standard_Integer UseFlag() const noexcept { return (myStatus >> 8) & 15; }
  Standard_Integer HierarchyStatus() const noexcept { return (myStatus >> 12) & 15; }

  // Directory field 12 and the width computed from it.
  Standard_Integer LineWeightNumber() const noexcept { return myLWeightNum; }
  Standard_Real    LineWeight() const noexcept { return myLWeightVal; }

  // Directory field 13.
  Standard_EXPORT virtual IGESData_DefType     DefColor() const;
  Standard_Integer                             RankColor() const noexcept { return myColor.Value(); }
  Standard_EXPORT Handle(IGESData_ColorEntity) Color() const;

  // Copies the two reserved fields (8 characters each) into buffers of at
  // least 9 characters; true when any copied character is above the blank.
  Standard_EXPORT Standard_Boolean CResValues(Standard_Character* theRes1, Standard_Character* theRes2) const;

  // Directory fields 18 and 19.
  Standard_Boolean                        HasShortLabel() const noexcept { return !myShortLabel.IsNull(); }
  const Handle(TCollection_HAsciiString)& ShortLabel() const noexcept { return myShortLabel; }
  // The subscript is 0 or more.
  Standard_EXPORT virtual Standard_Boolean HasSubScriptNumber() const;
  // The subscript, 0 when there is none.
  Standard_Integer SubScriptNumber() const noexcept { return mySubScriptN < 0 ? 0 : mySubScriptN; }

  // The raw slot of directory field theFieldNum (3, 4, 5, 6, 7, 8 or 13);
  // null for any other number.
  Standard_EXPORT Handle(IGESData_IGESEntity) DirFieldEntity(const Standard_Integer theFieldNum) const;

  // Setters of the directory fields.
  Standard_EXPORT void InitDirFieldEntity(const Standard_Integer theFieldNum, const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void InitTransf(const Handle(IGESData_TransfEntity)& theEnt);
  Standard_EXPORT void InitView(const Handle(IGESData_ViewKindEntity)& theEnt);
  // The switch becomes -1 when theEnt is not null, else theRank.
  Standard_EXPORT void InitLineFont(const Handle(IGESData_LineFontEntity)& theEnt, const Standard_Integer theRank = 0);
  // The level becomes -1 when theEnt is not null, else theVal.
  Standard_EXPORT void InitLevel(const Handle(IGESData_LevelListEntity)& theEnt, const Standard_Integer theVal = 0);
  // The switch becomes -1 when theEnt is not null, else theRank.
  Standard_EXPORT void InitColor(const Handle(IGESData_ColorEntity)& theEnt, const Standard_Integer theRank = 0);
  // Replaces the whole status word (each value reduced to its low 4 bits);
  // the list-loaded bits are cleared.
  Standard_EXPORT void InitStatus(const Standard_Integer theBlank,
                                  const Standard_Integer theSubordinate,
                                  const Standard_Integer theUseFlag,
                                  const Standard_Integer theHierarchy);
  Standard_EXPORT void SetLabel(const Handle(TCollection_HAsciiString)& theLabel, const Standard_Integer theSub = -1);
  // Stores the structure and the label display and sets the line weight
  // number, keeping the weight value proportional to it.
  Standard_EXPORT void InitMisc(const Handle(IGESData_IGESEntity)&         theStructure,
                                const Handle(IGESData_LabelDisplayEntity)& theLabelDisplay,
                                const Standard_Integer                     theWeightNum);
  // The weight value from the weight number: theDefaultWeight for number 0,
  // else theMaxWeight * number / theGradations (a count of gradations of 0
  // or less counts as 1).
  Standard_EXPORT void SetLineWeight(const Standard_Real    theDefaultWeight,
                                     const Standard_Real    theMaxWeight,
                                     const Standard_Integer theGradations);

  // Associativities.
  Standard_EXPORT Standard_Boolean         ArePresentAssociativities() const;
  Standard_Integer                         NbAssociativities() const noexcept { return myAssocs.NbEntities(); }
  Standard_EXPORT Interface_EntityIterator Associativities() const;
  Standard_EXPORT Standard_Integer         NbTypedAssociativities(const Handle(Standard_Type)& theType) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) TypedAssociativity(const Handle(Standard_Type)& theType) const;
  // Appends this entity to the associativities of theEnt (when not null).
  Standard_EXPORT void Associate(const Handle(IGESData_IGESEntity)& theEnt) const;
  // Removes this entity from the associativities of theEnt (when not null).
  Standard_EXPORT void Dissociate(const Handle(IGESData_IGESEntity)& theEnt) const;

  // Properties.
  Standard_EXPORT Standard_Boolean         ArePresentProperties() const;
  Standard_Integer                         NbProperties() const noexcept { return myProps.NbEntities(); }
  Standard_EXPORT Interface_EntityIterator Properties() const;
  Standard_EXPORT Standard_Integer         NbTypedProperties(const Handle(Standard_Type)& theType) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) TypedProperty(const Handle(Standard_Type)& theType,
                                                            const Standard_Integer       theNum = 0) const;
  Standard_EXPORT void AddProperty(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void RemoveProperty(const Handle(IGESData_IGESEntity)& theEnt);

  // Single parent (a property of the single-parent kind).
  Standard_EXPORT Standard_Boolean            HasOneParent() const;
  // Raises Interface_InterfaceError unless HasOneParent.
  Standard_EXPORT Handle(IGESData_IGESEntity) UniqueParent() const;

  // The transformation of the entity, identity when it has none; a
  // transformation that is itself transformed is composed with its own
  // location (outwards, a cycle stopping the chain).
  Standard_EXPORT gp_GTrsf Location() const;
  // The same without its translation part.
  Standard_EXPORT gp_GTrsf VectorLocation() const;
  // The location compounded with those of the chain of single parents,
  // from the entity outwards; a cycle of parents stops the chain.
  Standard_EXPORT gp_GTrsf CompoundLocation() const;

  // Name: the short label (with its subscript) or a name property.
  Standard_EXPORT Standard_Boolean                 HasName() const;
  Standard_EXPORT Handle(TCollection_HAsciiString) NameValue() const;

  DEFINE_STANDARD_RTTI(IGESData_IGESEntity)

protected:
  Standard_EXPORT IGESData_IGESEntity();

  void InitTypeAndForm(const Standard_Integer theType, const Standard_Integer theForm) noexcept
  {
    myType = theType;
    myForm = theForm;
  }
  // Replaces the list and marks it as loaded.
  Standard_EXPORT void LoadAssociativities(const Interface_EntityList& theList);
  Standard_EXPORT void LoadProperties(const Interface_EntityList& theList);
  Standard_EXPORT void ClearProperties();

private:
  friend class IGESData_IGESReaderTool;
  friend class IGESData_GeneralModule;
  friend class IGESData_DirChecker;

  Standard_EXPORT void AddAssociativity(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void RemoveAssociativity(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void ClearAssociativities();
  // Empties every field but the reserved ones.
  Standard_EXPORT void Clear();

  // Ordered by size, so that no room is lost between the fields (and a
  // derived class may start its own in the last four bytes).  The reserved
  // fields take no room: no operation sets them, they always read empty.
  Standard_Integer                 myType;
  Handle(IGESData_IGESEntity)      myStructure;
  Handle(IGESData_IGESEntity)      myLineFontEnt;
  Handle(IGESData_IGESEntity)      myLevelList;
  Handle(IGESData_IGESEntity)      myView;
  Handle(IGESData_IGESEntity)      myTransf;
  Handle(IGESData_IGESEntity)      myLabDisplay;
  Handle(IGESData_IGESEntity)      myColorEnt;
  Handle(TCollection_HAsciiString) myShortLabel;
  Standard_Real                    myLWeightVal;
  Interface_EntityList             myAssocs;
  Interface_EntityList             myProps;
  Standard_Integer                 myForm;
  IGESData_DefSwitch               myLineFont;
  IGESData_DefSwitch               myColor;
  Standard_Integer                 myLevel;
  Standard_Integer                 myStatus;
  Standard_Integer                 myLWeightNum;
  Standard_Integer                 mySubScriptN;
};

#endif
