/*
 * Makes up rivals' names by drawing from a table of given and family names grouped by country.
 * NamesByCountry owns the table, FromEntry joins two names of one entry, and the public functions
 * differ in how they come by that entry: a draw over the table, or a search for a country. The
 * draws go through the one shared generator, so the number and order of calls here affect what its
 * later users get.
 */
#include "features/duck_race/name_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/rng.h"

namespace boltara::DuckRace::NameGenerator {
namespace {

// The size is passed as the upper bound and the result used directly as an index, so Range has to
// leave the bound out: for 20 names the index runs from 0 to 19. An entry therefore needs at least
// one name in both lists, as an empty one has no valid index.
std::string FromEntry(const Names& names) {
  Rng& rng = SharedRng();
  // The given name is drawn before the family name, in two statements. Folding both draws into one
  // expression would leave their order to the compiler, and a fixed seed could then yield
  // different names.
  const std::string& given = names.given[rng.Range(0, static_cast<int>(names.given.size()))];
  const std::string& family = names.family[rng.Range(0, static_cast<int>(names.family.size()))];
  // The space is not a reliable divider afterwards: "Mary Ann" is a given name in the table, so
  // "Mary Ann Santos" has two spaces.
  return given + " " + family;
}

}  // namespace

// NOLINTNEXTLINE(readability-function-size): a table of names rather than steps.
const std::vector<std::pair<std::string, Names>>& NamesByCountry() {
  // Built on the first call and kept for the rest of the program, with the language guarding
  // against two threads building it at once. It is a vector, not a map, because
  // GetRandomInDictionary needs to pick an entry by index. A country has 20 given and 20 family
  // names, which makes 400 pairs. Many names hold letters outside ASCII, so this source must stay
  // in UTF-8, and a name's size in bytes can exceed its letters: "Satō" has four letters and five
  // bytes.
  static const std::vector<std::pair<std::string, Names>> kNames{
      {"India",
       {{"Aarav",  "Vivaan", "Aditya", "Arjun",  "Rohan", "Rahul", "Priya",
         "Ananya", "Diya",   "Aisha",  "Kavya",  "Neha",  "Pooja", "Sanjay",
         "Vikram", "Deepak", "Sneha",  "Ishaan", "Meera", "Karan"},
        {"Sharma", "Verma",  "Gupta",  "Patel",  "Singh",    "Kumar", "Reddy",
         "Nair",   "Iyer",   "Joshi",  "Mehta",  "Shah",     "Rao",   "Das",
         "Bose",   "Mishra", "Chopra", "Kapoor", "Malhotra", "Pillai"}}},
      {"Brazil",
       {{"João",    "Pedro",    "Lucas",   "Gabriel", "Mateus",  "Rafael",  "Gustavo",
         "Felipe",  "Ana",      "Maria",   "Júlia",   "Beatriz", "Larissa", "Camila",
         "Letícia", "Fernanda", "Mariana", "Bruna",   "Luíza",   "Caio"},
        {"Silva",    "Santos", "Oliveira",  "Souza", "Lima",    "Pereira", "Ferreira",
         "Alves",    "Costa",  "Rodrigues", "Gomes", "Ribeiro", "Martins", "Araújo",
         "Carvalho", "Rocha",  "Barbosa",   "Melo",  "Cardoso", "Barros"}}},
      {"Indonesia",
       {{"Budi", "Agus",  "Dewi",  "Siti", "Putri", "Rizky",  "Andi",  "Wahyu", "Eko",  "Sri",
         "Ayu",  "Fajar", "Indah", "Rina", "Dian",  "Hendra", "Yusuf", "Nur",   "Bayu", "Intan"},
        {"Santoso", "Wijaya",  "Saputra", "Hidayat", "Pratama", "Setiawan", "Kusuma",
         "Gunawan", "Halim",   "Susanto", "Nugroho", "Lestari", "Siregar",  "Nasution",
         "Hartono", "Purnomo", "Rahman",  "Utomo",   "Sari",    "Wibowo"}}},
      {"Mexico",
       {{"José",  "Luis",   "Juan",    "Carlos", "Jesús",  "Miguel",   "Alejandro",
         "Diego", "Sofía",  "Valeria", "Ximena", "Regina", "Fernanda", "Guadalupe",
         "Paola", "Andrea", "Daniela", "Jimena", "Ángel",  "Ricardo"},
        {"Hernández", "García", "Martínez", "López",   "González", "Pérez",  "Rodríguez",
         "Sánchez",   "Cruz",   "Flores",   "Morales", "Reyes",    "Torres", "Ruiz",
         "Mendoza",   "Ortiz",  "Castillo", "Romero",  "Vargas",   "Ramos"}}},
      {"Türkiye",
       {{"Mehmet", "Mustafa", "Ahmet", "Ali",   "Hüseyin", "Hasan", "Emre",
         "Murat",  "Yusuf",   "Ayşe",  "Fatma", "Zeynep",  "Elif",  "Emine",
         "Hatice", "Merve",   "Büşra", "Özge",  "Ceren",   "Burak"},
        {"Yılmaz", "Kaya",   "Demir", "Şahin", "Çelik", "Yıldız", "Aydın",
         "Öztürk", "Arslan", "Doğan", "Kılıç", "Aslan", "Çetin",  "Kara",
         "Koç",    "Kurt",   "Polat", "Tekin", "Acar",  "Bulut"}}},
      {"US",
       {{"James", "John",    "Michael", "David",  "Chris", "Matthew", "Emily",
         "Sarah", "Jessica", "Ashley",  "Olivia", "Emma",  "Ava",     "Madison",
         "Tyler", "Brandon", "Megan",   "Ethan",  "Noah",  "Hannah"},
        {"Smith",  "Johnson",  "Williams", "Brown",  "Jones", "Miller",  "Davis",
         "Wilson", "Anderson", "Taylor",   "Thomas", "Moore", "Jackson", "Martin",
         "Lee",    "Thompson", "White",    "Harris", "Clark", "O'Brien"}}},
      {"Egypt",
       {{"Mohamed", "Ahmed",  "Mahmoud", "Mostafa", "Omar", "Youssef", "Karim",
         "Tarek",   "Hassan", "Amr",     "Fatma",   "Nour", "Mariam",  "Salma",
         "Yasmin",  "Aya",    "Hana",    "Rana",    "Dina", "Heba"},
        {"Hassan", "Ibrahim", "Ali",   "Mahmoud", "Abdelaziz", "Mostafa", "Said",
         "Fathy",  "Gamal",   "Samir", "Adel",    "Kamal",     "Nasser",  "Sayed",
         "Farouk", "Mansour", "Helmy", "Soliman", "Zaki",      "Ashraf"}}},
      {"Pakistan",
       {{"Muhammad", "Ali",  "Ahmed",  "Hamza",  "Usman",   "Bilal", "Hassan",
         "Imran",    "Zain", "Faisal", "Ayesha", "Fatima",  "Sana",  "Maryam",
         "Hira",     "Iqra", "Zainab", "Amna",   "Mahnoor", "Noor"},
        {"Khan",   "Malik", "Hussain", "Ahmed", "Butt",  "Qureshi", "Chaudhry",
         "Sheikh", "Iqbal", "Raza",    "Shah",  "Mirza", "Abbasi",  "Siddiqui",
         "Akhtar", "Rana",  "Javed",   "Anwar", "Aslam", "Bhatti"}}},
      {"Philippines",
       {{"Jose",   "Juan",   "Mark",     "John",     "Angelo", "Carlo",    "Paolo",
         "Miguel", "Rafael", "Jericho",  "Maria",    "Angel",  "Kristine", "Jasmine",
         "Nicole", "Joy",    "Mary Ann", "Princess", "Rowena", "Liza"},
        {"Santos", "Reyes",  "Cruz",    "Bautista", "Ocampo",  "Garcia",     "Mendoza",
         "Torres", "Tomas",  "Andrada", "Castillo", "Flores",  "Villanueva", "Ramos",
         "Castro", "Rivera", "Aquino",  "Navarro",  "Salazar", "Dizon"}}},
      {"Japan",
       {{"Haruto", "Yuto",  "Sota",    "Riku",  "Ren",  "Hinata", "Kaito",
         "Takumi", "Kenji", "Hiroshi", "Yui",   "Aoi",  "Sakura", "Hana",
         "Yuna",   "Mei",   "Rin",     "Akari", "Yuki", "Emi"},
        {"Satō",      "Suzuki",    "Takahashi", "Tanaka",  "Watanabe", "Itō",    "Yamamoto",
         "Nakamura",  "Kobayashi", "Katō",      "Yoshida", "Yamada",   "Sasaki", "Yamaguchi",
         "Matsumoto", "Inoue",     "Kimura",    "Hayashi", "Shimizu",  "Mori"}}},
      {"Korea",
       {{"Minjun", "Seojun", "Jiho",    "Doyun",   "Hajun",  "Jiwoo", "Yejun",
         "Eunwoo", "Siwoo",  "Juwon",   "Seoyeon", "Seoyun", "Jiyu",  "Hayoon",
         "Minseo", "Jiyoon", "Chaewon", "Subin",   "Yuna",   "Harin"},
        {"Kim", "Lee", "Park", "Choi", "Jung", "Kang",  "Cho", "Yoon", "Jang", "Lim",
         "Han", "Oh",  "Seo",  "Shin", "Kwon", "Hwang", "Ahn", "Song", "Yoo",  "Hong"}}},
  };
  // The reference refers to the static table, so callers can hold on to it and to its entries
  // without copying.
  return kNames;
}

// Draws the names one by one with no check for duplicates. A name costs three draws from the
// shared generator, for the country, the given name and the family name, so a count of 4 uses
// twelve. A count of zero or less skips the loop and returns an empty list.
std::vector<std::string> GenerateRandomName(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(GetRandomInDictionary());
  return names;
}

// With eleven entries a country has a chance of 1 in 11, however many names it holds, and a
// certain pair within it 1 in 11 * 20 * 20 = 4400. A full name that two countries share comes up
// more often: "Juan Flores" can be drawn from both Mexico and the Philippines. Adding a country
// lowers the share of the others.
std::string GetRandomInDictionary() {
  const auto& table = NamesByCountry();
  return FromEntry(table[SharedRng().Range(0, static_cast<int>(table.size()))].second);
}

// Looks for the exact key of the table, letter case and accents included: "US" and "Türkiye" are
// found, "us" and "Turkiye" are not. The search goes from the front and compares the key of each
// pair through the projection, without making a string of the argument.
std::string GenerateRandomName(std::string_view country) {
  const auto& table = NamesByCountry();
  const auto entry = std::ranges::find(table, country, &std::pair<std::string, Names>::first);
  if (entry == table.end()) {
    Log::Error("Country not found!");
    // The result is an empty string and no number has been drawn, so a caller that shows the name
    // must check for empty first.
    return {};
  }
  // The country is given, so this costs two draws instead of three.
  return FromEntry(entry->second);
}

}  // namespace boltara::DuckRace::NameGenerator
