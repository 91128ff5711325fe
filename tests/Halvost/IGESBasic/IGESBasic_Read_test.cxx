// Reading problems, each with the file that shows it: counts that cannot be
// read or are refused, empty lists, values left unread, optional and wrong
// parameters.
#include "IGESBasic_TestKit.hxx"

#include <IGESBasic_AssocGroupType.hxx>
#include <IGESBasic_ExternalRefFileIndex.hxx>
#include <IGESBasic_ExternalReferenceFile.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_Hierarchy.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <Message_MsgFile.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace IGESBasicTest;

namespace
{
// Texts for the message keys whose arguments are tested.
void loadMessages()
{
  // %d receives the form of the group, and %s one of the IGES_ texts below: XSTEP_206 with
  // IGES_216 gives "Parent not read: null reference". The expected messages in the table repeat
  // these words, so the two have to change together.
  Message_MsgFile::AddMsg("XSTEP_202", "Group of form %d: count not read");
  Message_MsgFile::AddMsg("XSTEP_203", "Group of form %d: member left out");
  Message_MsgFile::AddMsg("XSTEP_206", "Parent not read: %s");
  Message_MsgFile::AddMsg("XSTEP_212", "Definition not read: %s");
  Message_MsgFile::AddMsg("IGES_216", "null reference");
  Message_MsgFile::AddMsg("IGES_217", "null entity");
  Message_MsgFile::AddMsg("IGES_218", "wrong type");
}

// Placed as second record in the rows that use it, so it is entity 2 and the pointer 3 names it.
const Ent THE_MEMBER = {406, 15, "406,1,1HP;"};

typedef std::function<void(const Handle(IGESData_IGESModel)&)> Verify;

// One faulty or unusual file with its messages, the values it leaves and the parameters written
// from them. myWritten often differs from the input, since it shows what was kept.
struct ReadCase
{
  const char*      myWhat;
  std::vector<Ent> myFile;     // the entity of the case first
  // Each message ends with a line break, and the bar is there even when a side is empty: "|" alone
  // means a reading without any message.
  std::string      myMessages; // fails of its reading, "|", warnings
  std::string      myWritten;  // its parameters written back
  // May be null where the messages and the written parameters say enough.
  Verify           myVerify;
  // Last and with a default, so that a row names it only when properties are expected.
  int              myNbProps = 0;
};

// The entity under test is entity 1 in every row. The cast gives null for another class, and the
// verifiers use it directly.
template <class T>
Standard_Handle<T> first(const Handle(IGESData_IGESModel)& theModel)
{
  return Standard_Handle<T>::DownCast(theModel->Entity(1));
}

std::string text(const Handle(TCollection_HAsciiString)& theText)
{
  return theText.IsNull() ? "<null>" : theText->ToCString();
}

// In the rows 1HX is the one-letter text X, put where a number is expected.
std::vector<ReadCase> cases()
{
  // Fits the rows of all the group classes, since it looks at them as IGESBasic_Group.
  const Verify aNoMember = [](const Handle(IGESData_IGESModel)& theModel) {
    EXPECT_EQ(0, first<IGESBasic_Group>(theModel)->NbEntities());
  };
  // The tail 1,3,0 of the first rows is a trap: taken from there, it would be a valid list of one
  // associativity, pointer 3, and no property. With the count unknown, nobody can tell where such
  // lists start.
  return {
    // Counts that leave the place unknown: the reading stops there, nothing
    // after them is taken for associativity or property pointers.
    {"group, count not an integer", {{402, 1, "402,1HX,1,3,0;"}, THE_MEMBER}, "Group of form 1: count not read\n|",
     "402,0;", aNoMember},
    {"group of form 7, count a text", {{402, 7, "402,1HX,1,3,0;"}, THE_MEMBER}, "Group of form 7: count not read\n|",
     "402,0;", aNoMember},
    {"group, count beyond the parameters", {{402, 1, "402,50,3;"}, THE_MEMBER}, "Group of form 1: count not read\n|",
     "402,0;", aNoMember},
    {"ordered group, negative count", {{402, 14, "402,-1,1,3,0;"}, THE_MEMBER},
     "Entities : negative count of values\n|", "402,0;", aNoMember},
    {"ordered group, count a text", {{402, 15, "402,1HX,1,3,0;"}, THE_MEMBER},
     "Count of Entities : not given as an Integer\n|", "402,0;", aNoMember},
    {"single parent, children count a text", {{402, 9, "402,1,1HX,3,1,3;"}, THE_MEMBER}, "Single parent : the number of children is not an integer; no child is read\n|", "402,1,0,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // The parent has its place straight after the two counts, so pointer 3 is still read when
       // the number of children isn't. The 1,3 behind it could be children or associativities and
       // is left unread.
       const Handle(IGESBasic_SingleParent) anEnt = first<IGESBasic_SingleParent>(theModel);
       EXPECT_EQ(2, theModel->Number(anEnt->SingleParent()));
       EXPECT_EQ(0, anEnt->NbChildren());
     }},
    {"subfigure definition, count a text", {{308, 0, "308,0,3HSUB,1HX,1,3;"}, THE_MEMBER}, "Subfigure definition : the count of associated entities is not an integer; no entity is read\n|",
     "308,0,3HSUB,0;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // Depth and name stand before the count and are kept; what follows the count is dropped.
       EXPECT_EQ(0, first<IGESBasic_SubfigureDef>(theModel)->NbEntities());
     }},
    {"file index, count a text", {{402, 12, "402,1HX,1,3;"}, THE_MEMBER},
     "Number of index entries : not given as an Integer\nNumber of index entries: Not Positive\n|", "402,0;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // Two fails for one mistake: the count isn't an integer, and the value then left for it
       // isn't positive.
       EXPECT_EQ(0, first<IGESBasic_ExternalRefFileIndex>(theModel)->NbEntries());
     }},
    {"file list, negative count", {{406, 12, "406,-2,1,3;"}, THE_MEMBER}, "Number of list entries: Not Positive\n|",
     "406,0;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       EXPECT_EQ(0, first<IGESBasic_ExternalReferenceFile>(theModel)->NbListEntries());
     }},
    // Counts far beyond the parameters are refused before anything is
    // allocated.
    {"file index, huge count", {{402, 12, "402,1000000000,4HBOLT,3;"}, THE_MEMBER},
     "Number of index entries : too many values to read\n|", "402,0;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // The count is compared with the parameters present before arrays are made for it. The next
       // two rows use 2147483647, the largest 32-bit integer, to which nothing can be added
       // without overflow.
       EXPECT_EQ(0, first<IGESBasic_ExternalRefFileIndex>(theModel)->NbEntries());
     }},
    {"file list, huge count", {{406, 12, "406,2147483647,5Ha.igs;"}},
     "Number of list entries : too many values to read\n|", "406,0;", nullptr},
    {"group, huge count", {{402, 14, "402,2147483647,3;"}, THE_MEMBER}, "Entities : too many values to read\n|",
     "402,0;", aNoMember},
    // A complete list: what follows is read as associativities and
    // properties.
    {"group followed by a property", {{402, 1, "402,1,3,0,1,3;"}, THE_MEMBER}, "|", "402,1,3,0,1,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // After the count 1 and the member 3 come 0 associativities and 1 property, again pointer
       // 3. The same entity may be member and property; it counts once in each list.
       EXPECT_EQ(1, first<IGESBasic_Group>(theModel)->NbEntities());
     },
     1},
    {"group followed by an even property pointer", {{402, 1, "402,1,3,0,1,4;"}, THE_MEMBER},
     "|Parameter 5 : \"4\" is not an entity pointer (an odd directory sequence number); the list is not read\n",
     "402,1,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // Parameters are numbered after the type number, so the 4 is parameter 5. One bad pointer
       // here discards the whole property list, hence no property and nothing written after the
       // member.
       EXPECT_EQ(1, first<IGESBasic_Group>(theModel)->NbEntities());
     }},

    // Empty lists.
    {"group of count 0", {{402, 1, "402,0;"}}, "|", "402,0;", aNoMember},
    {"single parent without children", {{402, 9, "402,1,0,3;"}, THE_MEMBER}, "|", "402,1,0,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // The order is still parent count, children count, parent: in "402,1,0,3;" the 3 is the
       // parent and no child.
       EXPECT_EQ(0, first<IGESBasic_SingleParent>(theModel)->NbChildren());
     }},
    {"subfigure definition without entities", {{308, 0, "308,1,3HSUB,0;"}}, "|", "308,1,3HSUB,0;", nullptr},
    {"file index of count 0", {{402, 12, "402,0;"}}, "Number of index entries: Not Positive\n|", "402,0;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // An empty index is a fail, whereas an empty group is accepted without a message. The
       // entity exists in both cases and is written with the count 0.
       EXPECT_EQ(0, first<IGESBasic_ExternalRefFileIndex>(theModel)->NbEntries());
     }},
    {"file list of count 0", {{406, 12, "406,0;"}}, "Number of list entries: Not Positive\n|", "406,0;", nullptr},

    // Members that cannot be used.
    {"group with a member of type 0", {{402, 1, "402,3,3,5,3;"}, THE_MEMBER, {0, 0, "0;"}},
     "|Group of form 1: member left out\n", "402,2,3,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // Entity 3, of type 0, is left out and the list closes up: the pointers 3, 5, 3 become the
       // members 2, 2. The repeated member stays, and the count is written as 2.
       const Handle(IGESBasic_Group) aGroup = first<IGESBasic_Group>(theModel);
       ASSERT_EQ(2, aGroup->NbEntities());
       EXPECT_EQ(2, theModel->Number(aGroup->Entity(1)));
       EXPECT_EQ(2, theModel->Number(aGroup->Entity(2)));
     }},
    // Pointers that name no entity: an even number names the second record
    // of a directory entry.  Each is left out with a warning that names it.
    {"group with an even member pointer", {{402, 1, "402,2,3,4;"}, THE_MEMBER},
     "|Parameter 3 : \"4\" is not an entity pointer (an odd directory sequence number); left out of the list\n",
     "402,1,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // In a list the bad pointer costs its own place alone: the count goes from 2 to 1 and the
       // member before it stays.
       EXPECT_EQ(1, first<IGESBasic_Group>(theModel)->NbEntities());
     }},
    {"single parent, even parent pointer", {{402, 9, "402,1,1,4,3;"}, THE_MEMBER},
     "|Parameter 3 : \"4\" is not an entity pointer (an odd directory sequence number); read as no entity\n",
     "402,1,1,0,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // A single pointer can't be left out like a list member, so the parent is null and written
       // as 0. The even 4 gives a warning; the explicit 0 in a later row gives a fail.
       EXPECT_TRUE(first<IGESBasic_SingleParent>(theModel)->SingleParent().IsNull());
     }},
    {"singular subfigure, definition pointer beyond the file", {{408, 0, "408,99,1.,2.,3.;"}},
     "|Parameter 1 : pointer 99 designates no entity of the file; read as no entity\n", "408,0,1.,2.,3.,;",
     nullptr},
    {"single parent, parent pointer 0", {{402, 9, "402,1,1,0,3;"}, THE_MEMBER}, "Parent not read: null reference\n|",
     "402,1,1,0,3;", nullptr},
    {"singular subfigure, definition of the wrong type", {{408, 0, "408,3,1.,2.,3.;"}, THE_MEMBER},
     "Definition not read: wrong type\n|", "408,0,1.,2.,3.,;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // Pointer 3 does name an entity, but one of type 406 where a subfigure definition is
       // required. It isn't kept, and the pointer is written as 0.
       EXPECT_TRUE(first<IGESBasic_SingularSubfigure>(theModel)->Subfigure().IsNull());
     }},
    {"singular subfigure, definition pointer 0", {{408, 0, "408,0,1.,2.,3.;"}}, "Definition not read: null reference\n|",
     "408,0,1.,2.,3.,;", nullptr},
    {"file index, a name that is not a text", {{402, 12, "402,2,7,3,3HNUT,3;"}, THE_MEMBER},
     "External Reference Entity : not given as a Text\n|", "402,2,,3,3HNUT,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // The entry isn't dropped for its bad name: the name is null and is written as an empty
       // parameter, while the pointer beside it and the second entry keep their places.
       const Handle(IGESBasic_ExternalRefFileIndex) anEnt = first<IGESBasic_ExternalRefFileIndex>(theModel);
       ASSERT_EQ(2, anEnt->NbEntries());
       EXPECT_TRUE(anEnt->Name(1).IsNull());
       EXPECT_EQ(2, theModel->Number(anEnt->Entity(1)));
       EXPECT_EQ("NUT", text(anEnt->Name(2)));
     }},

    // Values that cannot be read are given defined values.
    {"single parent, parent count a text", {{402, 9, "402,1HX,0,3;"}, THE_MEMBER}, "Single parent : the number of parent entities is not 1\n|", "402,0,0,3;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // The unreadable count becomes 0, and the reading goes on because the places after it are
       // fixed: the 0 for the children and the parent 3 are both written back.
       EXPECT_EQ(0, first<IGESBasic_SingleParent>(theModel)->NbParentEntities());
     }},
    {"subfigure definition, depth a text", {{308, 0, "308,1HX,3HSUB,0;"}}, "Subfigure definition : the depth of nesting is not an integer\n|", "308,0,3HSUB,0;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       EXPECT_EQ(0, first<IGESBasic_SubfigureDef>(theModel)->Depth());
     }},
    {"singular subfigure, scale a text", {{408, 0, "408,3,1.,2.,3.,1HX;"}, {308, 0, "308,0,,0;"}}, "Singular subfigure : the scale factor is not a real\n|",
     "408,3,1.,2.,3.,;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // An unreadable scale counts as not given. ScaleFactor then answers 1.0, so HasScaleFactor
       // is the one way to tell this from a scale of 1.0 in the file.
       const Handle(IGESBasic_SingularSubfigure) anEnt = first<IGESBasic_SingularSubfigure>(theModel);
       EXPECT_FALSE(anEnt->HasScaleFactor());
       EXPECT_EQ(1.0, anEnt->ScaleFactor());
     }},
    {"hierarchy, a switch a text", {{406, 10, "406,6,0,1HX,0,0,0,0;"}}, "View : not given as an Integer\n|",
     "406,6,0,0,0,0,0,0;", nullptr},

    // Optional parameters.
    {"singular subfigure without scale", {{408, 0, "408,3,1.,2.,3.;"}, {308, 0, "308,0,,0;"}}, "|", "408,3,1.,2.,3.,;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // A scale left out is no error. It is written as an empty parameter, which is why the
       // expected text ends in ",;" though the file has nothing there.
       const Handle(IGESBasic_SingularSubfigure) anEnt = first<IGESBasic_SingularSubfigure>(theModel);
       EXPECT_FALSE(anEnt->HasScaleFactor());
       EXPECT_EQ(1.0, anEnt->ScaleFactor());
     }},
    {"singular subfigure, empty scale", {{408, 0, "408,3,1.,2.,3.,;"}, {308, 0, "308,0,,0;"}}, "|", "408,3,1.,2.,3.,;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // An empty parameter means the same as a missing one, and both are written alike.
       EXPECT_FALSE(first<IGESBasic_SingularSubfigure>(theModel)->HasScaleFactor());
     }},
    {"associativity group type, empty field count", {{406, 23, "406,,12,5HGROUP;"}}, "|", "406,2,12,5HGROUP;",
     [](const Handle(IGESData_IGESModel)& theModel) {
       // The empty count takes the value 2 without a message and is written out as 2, so the
       // record isn't the same after a round trip.
       EXPECT_EQ(2, first<IGESBasic_AssocGroupType>(theModel)->NbData());
     }},
  };
}
} // namespace

// Each row is read, its messages and pointer lists are compared, and then its values are written
// from a second model.
TEST(IGESBasic_Read, ProblemsOfTheOwnParameters)
{
  IGESBasic::Init();
  // Done before the first read, because the fails compared below are made from these texts.
  loadMessages();
  for (const ReadCase& aCase : cases())
  {
    SCOPED_TRACE(aCase.myWhat);
    const Handle(IGESData_IGESModel) aModel = Read(aCase.myFile);
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(aCase.myMessages, Fails(aModel->Check(1)) + "|" + Warnings(aModel->Check(1)));
    // Holds for all rows, including those whose tail looks like a list of associativities.
    EXPECT_FALSE(aModel->Entity(1)->ArePresentAssociativities());
    EXPECT_EQ(aCase.myNbProps, aModel->Entity(1)->NbProperties());
    if (aCase.myVerify)
      aCase.myVerify(aModel);
    // The entity is written from its values: the same entities in a model
    // that has not read them (the model that read them writes an entity
    // read with fails from its raw parameters).
    const Handle(IGESData_IGESModel) aBuilt = new IGESData_IGESModel();
    // The entities themselves are shared, not copied. Adding them in the same order keeps their
    // numbers, so that entity 2 is still written as pointer 3 and myWritten can be compared.
    for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
      aBuilt->AddEntity(aModel->Entity(i));
    // Only the record of the entity under test is compared; the members behind it are there to be
    // pointed to.
    EXPECT_EQ(aCase.myWritten, WrittenParams(aBuilt).front());
  }
}
